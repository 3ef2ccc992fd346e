#pragma once
// The picture control: shows a bitmap unscaled at its top-left corner. The
// bitmap is created on the first Canvas() access at the control's size and
// never resized or replaced; the area beyond it shows the panel colour.

#include "control.h"

#include <memory>

class TImage : public TControl {
public:
    explicit TImage(TWinControl* owner);
    ~TImage() override;

    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

private:
    std::unique_ptr<TCanvas> canvas_;
};
