#include "canvas.h"

#include "brush_fill.h"
#include "checked_math.h"
#include "flood_fill.h"
#include "label_face.h"
#include "raster_line.h"
#include "text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The pixel a colour is painted in through a palette.
uint32_t PixelThrough(const TPalette& palette, TColor color) { return ColorToPixel(palette.Map(ColorToRgb(color))); }

TBrushPaint PaintOf(const TBrush& brush, double scale, const TPalette& palette) {
    return TBrushPaint{PixelThrough(palette, brush.Color), brush.Style, ScaledHatch(scale)};
}

// Device coordinates stay where lines are still exact (see raster_line.h).
constexpr double kFarthest = 1 << 30;

int32_t ToDevice(double v) { return static_cast<int32_t>(std::floor(std::clamp(v, -kFarthest, kFarthest))); }

// The bitmap pixel of a canvas pixel's edge, and of its centre.
int32_t Edge(int64_t x, double s) { return s == 1.0 ? static_cast<int32_t>(x) : ToDevice(x * s + 0.5); }
int32_t Centre(int64_t x, double s) { return s == 1.0 ? static_cast<int32_t>(x) : ToDevice((x + 0.5) * s); }

// Where the square of a pen `device` pixels wide is placed for a path pixel
// x of a pen `own` canvas pixels wide, so that it covers the scaled area of
// the canvas pen's square: a square of width w covers (w - 1) / 2 pixels
// before its path pixel and the rest after it.
int32_t PenPixel(int32_t x, int32_t own, int32_t device, double s) {
    if (s == 1.0) return x;
    const int32_t ownBefore = (own - 1) / 2, deviceBefore = (device - 1) / 2;
    return ToDevice((int64_t{x} - ownBefore) * s + (own * s - device) / 2.0 + 0.5) + deviceBefore;
}

// Text in the default face that the face the program carries can set (the
// figure's labels: capitals and digits) is set in that face, so that every
// build and every browser draws it with the same pixels; any other text goes
// to the window system's rasterizer, which has every script.
bool InCarriedFace(const TFont& font, const std::string& text) {
    return font.Name.empty() && LabelFaceCovers(text);
}

int32_t MeasureWidth(const TFont& font, const std::string& text) {
    if (InCarriedFace(font, text)) return LabelTextWidth(font.PixelHeight(), text);
    return TextRasterizer().Width(font, text);
}

// The line height of the default face is the carried face's, whatever the
// text, so that a label's place never depends on its letters.
int32_t MeasureHeight(const TFont& font) {
    if (font.Name.empty()) return LabelLineHeight(font.PixelHeight());
    return TextRasterizer().LineHeight(font);
}

void DrawText(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) {
    if (InCarriedFace(font, text)) DrawLabel(bitmap, x, y, font.PixelHeight(), text, ColorToPixel(font.Color));
    else TextRasterizer().Draw(bitmap, x, y, font, text);
}

// How many calls a canvas keeps before it stops keeping them: enough for
// any figure many times over, and a bound on the memory of endless drawing
// without a clear.
constexpr std::size_t kMostKept = 1 << 16;

// The bitmap resampled to another size, each new pixel the old one under
// its centre: the picture kept where it cannot be painted again.
TBitmap Resampled(const TBitmap& from, int32_t width, int32_t height) {
    TBitmap to(width, height, from.Fill());
    for (int32_t y = 0; y < to.Height(); ++y) {
        const uint32_t* row = from.Row(static_cast<int32_t>((y + 0.5) * from.Height() / to.Height()));
        uint32_t* out = to.Row(y);
        for (int32_t x = 0; x < to.Width(); ++x) out[x] = row[static_cast<int32_t>((x + 0.5) * from.Width() / to.Width())];
    }
    return to;
}

// A size times a scale, rounded up to whole pixels; a product a rounding
// error above a whole number is that number.
int32_t ScaledSize(int32_t size, double s) { return static_cast<int32_t>(std::ceil(size * s - 1e-9)); }

}  // namespace

TCanvas::TCanvas(int32_t width, int32_t height, double scale)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scale_(std::clamp(scale, kMinScale, kMaxScale)),
      bitmap_(ScaledSize(width_, scale_), ScaledSize(height_, scale_), ColorToPixel(clWhite)),
      clearPixel_(ColorToPixel(clWhite)) {}

TCanvas::~TCanvas() = default;

TRect TCanvas::ClipRect() const { return TRect{0, 0, Width(), Height()}; }

void TCanvas::SetScale(double s) {
    s = std::clamp(s, kMinScale, kMaxScale);
    if (s == scale_) return;
    scale_ = s;
    const int32_t w = ScaledSize(width_, s), h = ScaledSize(height_, s);
    if (overflowed_) {
        bitmap_ = Resampled(bitmap_, w, h);
        clearPixel_ = Painted(clWhite);
        RepaintedWhole();
    } else {
        Repaint(w, h);
    }
}

void TCanvas::SetPalette(const TPalette& palette) {
    if (palette == palette_) return;
    const TPalette old = std::exchange(palette_, palette);
    if (overflowed_) {
        // Both palettes are one to one: each pixel is read back as the
        // colour drawn and painted in the new one.
        for (int32_t y = 0; y < bitmap_.Height(); ++y) {
            uint32_t* row = bitmap_.Row(y);
            for (int32_t x = 0; x < bitmap_.Width(); ++x)
                row[x] = ColorToPixel(palette_.Map(old.Unmap(PixelToColor(row[x]))));
        }
        clearPixel_ = ColorToPixel(palette_.Map(old.Unmap(PixelToColor(clearPixel_))));
        RepaintedWhole();
    } else {
        Repaint(bitmap_.Width(), bitmap_.Height());
    }
}

void TCanvas::Repaint(int32_t width, int32_t height) {
    // A whole clear that starts what is kept becomes the new bitmap's fill.
    auto call = drawn_.begin();
    clearPixel_ = Painted(clWhite);
    if (call != drawn_.end() && call->kind == TDrawn::Rect && call->brush.Style == bsSolid && call->at.Left <= 0 &&
        call->at.Top <= 0 && call->at.Right >= width_ && call->at.Bottom >= height_) {
        clearPixel_ = Painted(call->brush.Color);
        ++call;
    }
    NewBitmap(width, height, clearPixel_);
    inked_.Reset();
    for (; call != drawn_.end(); ++call) inked_.Add(Paint(*call));
    if (OnChange) OnChange(TRect{0, 0, bitmap_.Width(), bitmap_.Height()});
}

void TCanvas::RepaintedWhole() {
    inked_.Reset();
    inked_.Add(TRect{0, 0, bitmap_.Width(), bitmap_.Height()});
    if (OnChange) OnChange(TRect{0, 0, bitmap_.Width(), bitmap_.Height()});
}

uint32_t TCanvas::Painted(TColor color) const { return PixelThrough(palette_, color); }

void TCanvas::NewBitmap(int32_t width, int32_t height, uint32_t fill) {
    // The old bitmap goes first, so that two are never held at once.
    bitmap_ = TBitmap(1, 1, 0);
    bitmap_ = TBitmap(width, height, fill);
}

void TCanvas::Keep(TDrawn call) {
    if (overflowed_) return;
    if (drawn_.size() < kMostKept) {
        drawn_.push_back(std::move(call));
        return;
    }
    // Too much to keep: a new scale resamples the picture instead, until
    // the next whole clear.
    overflowed_ = true;
    drawn_.clear();
    drawn_.shrink_to_fit();
}

void TCanvas::MoveTo(int32_t X, int32_t Y) {
    Record({TCanvasCall::MoveTo, X, Y, 0, fsSurface, {}});
    penPos_ = Point(X, Y);
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
    Record({TCanvasCall::LineTo, X, Y, 0, fsSurface, {}});
    TDrawn call{TDrawn::Line, TRect{penPos_.X, penPos_.Y, X, Y}, 0, fsSurface, {}, Pen, {}, {}};
    penPos_ = Point(X, Y);
    Changed(Paint(call));
    Keep(std::move(call));
}

int32_t TCanvas::PenReach() const { return std::clamp(Pen.Width, 1, kMaxLineWidth); }

void TCanvas::FillRect(const TRect& rect) {
    TDrawn call{TDrawn::Rect, rect, 0, fsSurface, {}, {}, Brush, {}};
    // A solid fill of the whole canvas leaves nothing of what was drawn. In
    // the colour of the last whole clear it need only paint over what was
    // painted since: a scene starts so, and its bitmap may be large.
    if (Brush.Style == bsSolid && rect.Left <= 0 && rect.Top <= 0 && rect.Right >= width_ && rect.Bottom >= height_) {
        drawn_.clear();
        overflowed_ = false;
        const uint32_t pixel = Painted(Brush.Color);
        TRect painted;
        if (pixel == clearPixel_) {
            painted = inked_.Fill(bitmap_, PaintOf(Brush, scale_, palette_));
        } else {
            // A new bitmap in the new colour, with no row written yet.
            NewBitmap(bitmap_.Width(), bitmap_.Height(), pixel);
            painted = TRect{0, 0, bitmap_.Width(), bitmap_.Height()};
        }
        clearPixel_ = pixel;
        inked_.Reset();
        if (OnChange && !painted.Empty()) OnChange(painted);
        Keep(std::move(call));
        return;
    }
    Changed(Paint(call));
    Keep(std::move(call));
}

TColor TCanvas::Pixel(int32_t X, int32_t Y) const {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return -1;
    const int32_t x = std::min(Centre(X, scale_), bitmap_.Width() - 1);
    const int32_t y = std::min(Centre(Y, scale_), bitmap_.Height() - 1);
    return palette_.Unmap(PixelToColor(bitmap_.Row(y)[x]));
}

void TCanvas::SetPixel(int32_t X, int32_t Y, TColor color) {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return;
    TDrawn call{TDrawn::Pixel, TRect{X, Y, X + 1, Y + 1}, color, fsSurface, {}, {}, {}, {}};
    Changed(Paint(call));
    Keep(std::move(call));
}

void TCanvas::FloodFill(int32_t X, int32_t Y, TColor color, TFillStyle style) {
    Record({TCanvasCall::FloodFill, X, Y, color, style, {}});
    TDrawn call{TDrawn::Fill, TRect{X, Y, X, Y}, color, style, {}, {}, Brush, {}};
    Changed(Paint(call));
    Keep(std::move(call));
}

TRect TCanvas::Paint(const TDrawn& call) {
    const double s = scale_;
    switch (call.kind) {
    case TDrawn::Line: {
        const int32_t own = std::clamp(call.pen.Width, 1, kMaxLineWidth);
        const int32_t device = s == 1.0 ? own : std::clamp(checked::Round(own * s), 1, kMaxLineWidth);
        const TLinePen pen{Painted(call.pen.Color), device, call.pen.Style, s};
        const TRect& a = call.at;
        return DrawLine(bitmap_, Point(PenPixel(a.Left, own, device, s), PenPixel(a.Top, own, device, s)),
                        Point(PenPixel(a.Right, own, device, s), PenPixel(a.Bottom, own, device, s)), pen);
    }
    case TDrawn::Rect: {
        const TRect& r = call.at;
        return FillRectWithBrush(bitmap_, TRect{Edge(r.Left, s), Edge(r.Top, s), Edge(r.Right, s), Edge(r.Bottom, s)},
                                 PaintOf(call.brush, s, palette_));
    }
    case TDrawn::Pixel: {
        // At least the bitmap pixel under the canvas pixel's centre.
        const TRect& r = call.at;
        const int32_t left = Edge(r.Left, s), top = Edge(r.Top, s);
        const TRect device{left, top, std::max(Edge(r.Right, s), left + 1), std::max(Edge(r.Bottom, s), top + 1)};
        return FillRectWithBrush(bitmap_, device, TBrushPaint{Painted(call.color), bsSolid, {}});
    }
    case TDrawn::Fill:
        return FloodFillWithBrush(bitmap_, Point(Centre(call.at.Left, s), Centre(call.at.Top, s)),
                                  Painted(call.color), call.fillStyle, PaintOf(call.brush, s, palette_));
    case TDrawn::Text: return PaintText(call);
    }
    return {};
}

int32_t TFont::PixelHeight() const {
    if (Pixels > 0) return Pixels;
    // 96 pixels per inch, 72 points per inch; halves round away from zero.
    const long long pixels = std::llround(static_cast<double>(Size) * 96.0 / 72.0);
    return static_cast<int32_t>(std::clamp<long long>(pixels, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

// A measure is never negative, whatever a font engine reports for absurd
// sizes: text placement halves and subtracts it.
int32_t TCanvas::TextWidth(const std::string& text) const { return std::max(MeasureWidth(Font, text), 0); }

int32_t TCanvas::TextHeight(const std::string&) const { return std::max(MeasureHeight(Font), 0); }

void TCanvas::TextOut(int32_t X, int32_t Y, const std::string& text) {
    Record({TCanvasCall::TextOut, X, Y, 0, fsSurface, text});
    TDrawn call{TDrawn::Text, TRect{X, Y, X, Y}, 0, fsSurface, text, {}, Brush, Font};
    Changed(PaintText(call));
    Keep(std::move(call));
}

TRect TCanvas::PaintText(const TDrawn& call) {
    const double s = scale_;
    // The font at s times its pixel size, its cell where the canvas pixel's
    // corner falls.
    TFont font = call.font;
    font.Color = palette_.Map(ColorToRgb(font.Color));
    if (s != 1.0) font.Pixels = std::max(checked::Round(font.PixelHeight() * s), 1);
    const int64_t x = Edge(call.at.Left, s), y = Edge(call.at.Top, s);
    const int64_t width = std::max(MeasureWidth(font, call.text), 0), height = std::max(MeasureHeight(font), 0);
    // Glyphs may reach beyond their cell (italics, overhanging letters), by
    // less than the line height.
    const int64_t left = x - height, top = y - height;
    const int64_t right = x + width + height, bottom = y + 2 * height;
    const int32_t w = bitmap_.Width(), h = bitmap_.Height();
    if (right <= 0 || bottom <= 0 || left >= w || top >= h) return {};

    if (call.brush.Style == bsSolid) {
        const TRect cell{static_cast<int32_t>(x), static_cast<int32_t>(y),
                         static_cast<int32_t>(std::min<int64_t>(x + width, w)),
                         static_cast<int32_t>(std::min<int64_t>(y + height, h))};
        FillRectWithBrush(bitmap_, cell, TBrushPaint{Painted(call.brush.Color), bsSolid, {}});
    }
    DrawText(bitmap_, static_cast<int32_t>(x), static_cast<int32_t>(y), font, call.text);
    return TRect{static_cast<int32_t>(std::max<int64_t>(left, 0)), static_cast<int32_t>(std::max<int64_t>(top, 0)),
                 static_cast<int32_t>(std::min<int64_t>(right, w)), static_cast<int32_t>(std::min<int64_t>(bottom, h))};
}

void TCanvas::Changed(const TRect& rect) {
    if (rect.Empty()) return;
    inked_.Add(rect);
    if (OnChange) OnChange(rect);
}

void TCanvas::Record(TCanvasCall call) {
    if (log_) log_->calls.push_back(std::move(call));
}
