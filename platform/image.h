#pragma once
// The picture control. The bitmap is created on the first Canvas() access at
// the control's size, or at a given minimum size where that is larger, and is
// never resized or replaced.
//
// Where the control is at least as large as the bitmap, the bitmap is shown
// unscaled at its top-left corner and the area beyond it shows the panel
// colour; a bitmap pixel and a control pixel are then the same. Where the
// control is smaller, the whole bitmap is shown scaled down to fit, keeping
// its aspect ratio and smoothly filtered so that thin lines stay visible, and
// mouse positions are mapped back to bitmap pixels.

#include "control.h"

#include <memory>

class TImage : public TControl {
public:
    // minimumBitmap: the least width and height the bitmap is given.
    explicit TImage(TWinControl* owner, TPoint minimumBitmap = {});
    ~TImage() override;

    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

    // The factor by which the bitmap is shown: 1 where it fits the control,
    // less where it is scaled down to fit.
    double DisplayScale() const;
    // The bitmap pixel under a control position, at the display scale.
    TPoint BitmapPixelAt(double x, double y) const;

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    TAccessibleRole AccessibleRole() const override { return arGraphic; }

private:
    TPoint minimumBitmap_;
    std::unique_ptr<TCanvas> canvas_;
};
