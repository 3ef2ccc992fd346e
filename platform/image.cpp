#include "image.h"

#include "backend.h"

#include <algorithm>
#include <cmath>

TImage::TImage(TWinControl* owner, TPoint minimumBitmap)
    : TControl(owner, Backend().CreatePeer(TPeerKind::Image, *this)), minimumBitmap_(minimumBitmap) {
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(std::max({Width(), minimumBitmap_.X, 1}),
                                            std::max({Height(), minimumBitmap_.Y, 1}));
        canvas_->OnChange = [this](const TRect& r) { Peer()->Repaint(r); };
    }
    return *canvas_;
}

double TImage::DisplayScale() const {
    if (!canvas_) return 1.0;
    const double bw = canvas_->Width(), bh = canvas_->Height();
    if (Width() >= bw && Height() >= bh) return 1.0;
    return std::max(std::min(Width() / bw, Height() / bh), 0.0);
}

TPoint TImage::BitmapPixelAt(double x, double y) const {
    const double scale = DisplayScale();
    // Positions far outside the control are clamped to the Integer range.
    auto pixel = [scale](double v) {
        const double p = std::floor(scale > 0.0 ? v / scale : v);
        return static_cast<int32_t>(std::clamp(p, -2147483648.0, 2147483647.0));
    };
    return Point(pixel(x), pixel(y));
}
