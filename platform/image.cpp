#include "image.h"

#include "dispatch.h"
#include "backend.h"
#include "theme.h"

#include <algorithm>
#include <cmath>

bool ShownOneToOne(double shown, double deviceScale) { return std::abs(shown * deviceScale - 1.0) < 1e-6; }

TImage::TImage(TWinControl* owner, TPoint minimumBitmap)
    : TImage(owner, minimumBitmap, Backend().CreateImagePeer(*this).release()) {}

TImage::TImage(TWinControl* owner, TPoint minimumBitmap, TImagePeer* peer)
    : TControl(owner, std::unique_ptr<TControlPeer>(peer)), peer_(*peer), minimumBitmap_(minimumBitmap) {
    peer_.SetBitmap(nullptr, 1.0);
    peer_.SetBackground(CurrentTheme().Face(ParentColor()));
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        const int32_t w = std::max({Width(), minimumBitmap_.X, 1}), h = std::max({Height(), minimumBitmap_.Y, 1});
        // Made at the scale it will be shown at, so that it is filled once.
        canvas_ = std::make_unique<TCanvas>(w, h, PaintScaleFor(FitOf(w, h)));
        canvas_->SetPalette(CurrentTheme().Figure());
        canvas_->OnChange = [this](const TRect& r) { peer_.BitmapChanged(r); };
        ShowBitmap();
    }
    return *canvas_;
}

void TImage::SetScreenScale(double scale) {
    if (!(scale > 0.0) || scale == screenScale_) return;
    screenScale_ = std::clamp(scale, TCanvas::kMinScale, TCanvas::kMaxScale);
    ShowBitmap();
}

double TImage::PaintScale() const { return PaintScaleFor(DisplayScale()); }

double TImage::PaintScaleFor(double fit) const {
    return std::clamp(screenScale_ * fit, std::max(kLeastFigureScale, TCanvas::kMinScale), TCanvas::kMaxScale);
}

double TImage::FitOf(int32_t canvasWidth, int32_t canvasHeight) const {
    // The part to be shown whole: the fit extent, where it is set, within
    // the canvas.
    const auto within = [](int32_t extent, int32_t whole) { return extent > 0 ? std::min(extent, whole) : whole; };
    const double bw = within(fitExtent_.X, canvasWidth), bh = within(fitExtent_.Y, canvasHeight);
    if (Width() >= bw && Height() >= bh) return 1.0;
    return std::max(std::min(Width() / bw, Height() / bh), 0.0);
}

void TImage::SetFitExtent(TPoint extent) {
    if (extent == fitExtent_) return;
    fitExtent_ = extent;
    ShowBitmap();
}

void TImage::ShowBitmap() {
    if (!canvas_) return;
    canvas_->SetScale(PaintScale());
    // Control pixels per bitmap pixel: the bitmap at its device scale,
    // shown at the display scale. A new paint scale is a bitmap of another
    // size, which the peer is told of too.
    const double shown = DisplayScale() / canvas_->Scale();
    if (shown == shownScale_ && canvas_->Scale() == paintedScale_) return;
    shownScale_ = shown;
    paintedScale_ = canvas_->Scale();
    peer_.SetBitmap(&canvas_->Bitmap(), shown);
}

void TImage::SetDataTable(const TDataTable& table) { peer_.SetDataTable(table); }

void TImage::SetTouchDrag(TTouchDrag drag) {
    if (drag == touchDrag_) return;
    touchDrag_ = drag;
    peer_.SetTouchDrag(drag);
}

void TImage::ParentColorChanged() { peer_.SetBackground(CurrentTheme().Face(ParentColor())); }

void TImage::ThemeChanged() {
    TControl::ThemeChanged();
    if (canvas_) canvas_->SetPalette(CurrentTheme().Figure());
}

double TImage::DisplayScale() const { return canvas_ ? FitOf(canvas_->Width(), canvas_->Height()) : 1.0; }

TPoint TImage::BitmapPixelAt(double x, double y) const {
    const double scale = DisplayScale();
    // Positions far outside the control are clamped to the Integer range.
    auto pixel = [scale](double v) {
        const double p = std::floor(scale > 0.0 ? v / scale : v);
        return static_cast<int32_t>(std::clamp(p, -2147483648.0, 2147483647.0));
    };
    return Point(pixel(x), pixel(y));
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, double x, double y) {
    const TPoint p = BitmapPixelAt(x, y);
    if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, p.X, p.Y); });
}

void TImage::MouseMove(TShiftState shift, double x, double y) {
    const TPoint p = BitmapPixelAt(x, y);
    if (OnMouseMove) Dispatch([&] { OnMouseMove(this, shift, p.X, p.Y); });
}

void TImage::MouseUp(TMouseButton button, TShiftState shift, double x, double y) {
    const TPoint p = BitmapPixelAt(x, y);
    if (OnMouseUp) Dispatch([&] { OnMouseUp(this, button, shift, p.X, p.Y); });
}
