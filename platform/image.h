#pragma once
// The picture control. The bitmap is created on the first Canvas() access at
// the control's size, or at a given minimum size where that is larger, and is
// never resized or replaced.
//
// Where the control is at least as large as the bitmap, the bitmap is shown
// unscaled at its top-left corner and the area beyond it shows the parent's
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

    // The user's mouse on the picture, at a position in control pixels (a
    // fraction where the screen has finer pixels): mapped to the bitmap
    // pixel under it and raised through the application's dispatcher.
    void MouseDown(TMouseButton button, TShiftState shift, double x, double y);
    void MouseMove(TShiftState shift, double x, double y);
    void MouseUp(TMouseButton button, TShiftState shift, double x, double y);

protected:
    TAccessibleRole AccessibleRole() const override { return arGraphic; }
    void BoundsChanged() override { ShowBitmap(); }
    void ParentColorChanged() override;

private:
    TImagePeer& ImagePeer() const { return static_cast<TImagePeer&>(*Peer()); }
    // Tells the peer the bitmap and the scale it is shown at, where either
    // changed.
    void ShowBitmap();

    TPoint minimumBitmap_;
    std::unique_ptr<TCanvas> canvas_;
    double shownScale_ = 0.0;
};
