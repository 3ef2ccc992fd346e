#pragma once
// The picture control. The bitmap is created on the first Canvas() access at
// the control's size, or at a given minimum size where that is larger, and is
// never resized or replaced.
//
// The canvas is drawn on in its own pixels. Where the control is at least as
// large as the canvas, the picture is shown at its top-left corner at one
// control pixel per canvas pixel and the area beyond it shows the parent's
// colour. Where the control is smaller, the whole picture is shown smaller
// to fit, keeping its aspect ratio, and mouse positions are mapped back to
// canvas pixels. What is fitted is the whole canvas, or the part of it from
// its top-left corner that the owner says its drawing reaches (SetFitExtent);
// the rest of the canvas then lies beyond the control's edges.
//
// The picture is drawn at the scale at which it is shown, never resampled:
// the canvas paints its bitmap at the screen's scale (device pixels per
// control pixel, which the backend reports) times the fit, and the backend
// shows that bitmap one bitmap pixel per device pixel. Only below
// kLeastFigureScale, where thin figures would fall apart, is the picture
// painted at that scale and shown smoothly scaled down.

#include "control.h"

#include <memory>

// The least device scale a figure is painted at: the lesson's figures are
// shown to survive every scale from here up (no fill leaks or vanishes).
// Smaller pictures, whose labels could not be read anyway, are painted at
// this scale and shown smoothly scaled down.
inline constexpr double kLeastFigureScale = 0.35;

// Whether a bitmap shown at `shown` control pixels per bitmap pixel, on a
// screen of `deviceScale` device pixels per control pixel, is shown one
// bitmap pixel per device pixel and unfiltered; otherwise it is shown
// smoothly scaled. The model's scales are quotients, which need not
// multiply back to exactly 1. Every backend shows its pictures by this, at
// the scale its screen has at the time.
bool ShownOneToOne(double shown, double deviceScale);

class TImage : public TControl {
public:
    // minimumBitmap: the least width and height the bitmap is given.
    explicit TImage(TWinControl* owner, TPoint minimumBitmap = {});
    ~TImage() override;

    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

    // The factor by which the picture is shown: 1 where the whole canvas,
    // or else its fit extent, lies on the control; less where it is shown
    // smaller to fit; control pixels per canvas pixel.
    double DisplayScale() const;
    // How far right and down from the canvas's top-left corner the drawing
    // reaches that is to be shown whole where the control is smaller than
    // the canvas. A zero extent (the default) is the whole canvas, and so
    // is an extent beyond it. Only the display scale changes with it: the
    // canvas keeps its size and paints again at the new scale.
    void SetFitExtent(TPoint extent);
    TPoint FitExtent() const { return fitExtent_; }
    // The canvas pixel under a control position, at the display scale.
    TPoint BitmapPixelAt(double x, double y) const;

    // The screen's device pixels per control pixel, as the backend reports
    // it: 1, 1.25, 2, ...
    double ScreenScale() const { return screenScale_; }
    void SetScreenScale(double scale);
    // The device scale the canvas paints at: the screen's scale times the
    // display scale, but never below kLeastFigureScale.
    double PaintScale() const;

    // What the picture shows in numbers, for screen readers (see
    // TImagePeer::SetDataTable); its description says them in words.
    void SetDataTable(const TDataTable& table);

    // Whose a one-finger drag on the picture is (peer.h): by default the
    // page's; a picture whose point is dragged takes it. While a finger
    // drags, the other fingers on the picture move nothing.
    TTouchDrag TouchDrag() const { return touchDrag_; }
    void SetTouchDrag(TTouchDrag drag);

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // The user's mouse on the picture, at a position in control pixels (a
    // fraction where the screen has finer pixels): mapped to the bitmap
    // pixel under it and raised through the dispatcher.
    void MouseDown(TMouseButton button, TShiftState shift, double x, double y);
    void MouseMove(TShiftState shift, double x, double y);
    void MouseUp(TMouseButton button, TShiftState shift, double x, double y);

protected:
    TAccessibleRole AccessibleRole() const override { return arGraphic; }
    void BoundsChanged() override { ShowBitmap(); }
    void ScreenScaleChanged(double scale) override { SetScreenScale(scale); }
    void ParentColorChanged() override;
    void ThemeChanged() override;

private:
    // Keeps the peer, which TControl owns, as a picture's.
    TImage(TWinControl* owner, TPoint minimumBitmap, TImagePeer* peer);
    // Tells the peer the bitmap and the scale it is shown at, where either
    // changed.
    void ShowBitmap();
    // The display scale of a canvas of this size in the control, and the
    // scale to paint at for a display scale.
    double FitOf(int32_t canvasWidth, int32_t canvasHeight) const;
    double PaintScaleFor(double fit) const;

    TImagePeer& peer_;
    TPoint minimumBitmap_;
    TPoint fitExtent_;
    std::unique_ptr<TCanvas> canvas_;
    double screenScale_ = 1.0;
    double shownScale_ = 0.0;
    double paintedScale_ = 0.0;
    TTouchDrag touchDrag_ = TTouchDrag::Page;
};
