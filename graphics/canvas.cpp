#include "canvas.h"

#include "brush_fill.h"
#include "flood_fill.h"
#include "raster_line.h"
#include "text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

TBrushPaint PaintOf(const TBrush& brush) { return TBrushPaint{ColorToPixel(brush.Color), brush.Style}; }

}  // namespace

TCanvas::TCanvas(int32_t width, int32_t height) : bitmap_(width, height, ColorToPixel(clWhite)) {}

TCanvas::~TCanvas() = default;

int32_t TCanvas::Width() const { return bitmap_.Width(); }
int32_t TCanvas::Height() const { return bitmap_.Height(); }

TRect TCanvas::ClipRect() const { return TRect{0, 0, Width(), Height()}; }

void TCanvas::MoveTo(int32_t X, int32_t Y) {
    Record({TCanvasCall::MoveTo, X, Y, 0, fsSurface, {}});
    penPos_ = Point(X, Y);
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
    Record({TCanvasCall::LineTo, X, Y, 0, fsSurface, {}});
    const TLinePen pen{ColorToPixel(Pen.Color), Pen.Width, Pen.Style};
    const TRect painted = DrawLine(bitmap_, penPos_, Point(X, Y), pen);
    penPos_ = Point(X, Y);
    Changed(painted);
}

int32_t TCanvas::PenReach() const { return std::clamp(Pen.Width, 1, kMaxLineWidth); }

void TCanvas::FillRect(const TRect& rect) { Changed(FillRectWithBrush(bitmap_, rect, PaintOf(Brush))); }

TColor TCanvas::Pixel(int32_t X, int32_t Y) const {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return -1;
    return PixelToColor(bitmap_.Row(Y)[X]);
}

void TCanvas::SetPixel(int32_t X, int32_t Y, TColor color) {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return;
    bitmap_.Row(Y)[X] = ColorToPixel(color);
    Changed(TRect{X, Y, X + 1, Y + 1});
}

void TCanvas::FloodFill(int32_t X, int32_t Y, TColor color, TFillStyle style) {
    Record({TCanvasCall::FloodFill, X, Y, color, style, {}});
    Changed(FloodFillWithBrush(bitmap_, Point(X, Y), ColorToPixel(color), style, PaintOf(Brush)));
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
int32_t TCanvas::TextWidth(const std::string& text) const { return std::max(TextRasterizer().Width(Font, text), 0); }

int32_t TCanvas::TextHeight(const std::string&) const { return std::max(TextRasterizer().LineHeight(Font), 0); }

void TCanvas::TextOut(int32_t X, int32_t Y, const std::string& text) {
    Record({TCanvasCall::TextOut, X, Y, 0, fsSurface, text});

    const int64_t width = TextWidth(text), height = TextHeight(text);
    // Glyphs may reach beyond their cell (italics, overhanging letters), by
    // less than the line height.
    const int64_t left = int64_t{X} - height, top = int64_t{Y} - height;
    const int64_t right = int64_t{X} + width + height, bottom = int64_t{Y} + 2 * height;
    if (right <= 0 || bottom <= 0 || left >= Width() || top >= Height()) return;

    if (Brush.Style == bsSolid) {
        const TRect cell{X, Y, static_cast<int32_t>(std::min<int64_t>(X + width, Width())),
                         static_cast<int32_t>(std::min<int64_t>(Y + height, Height()))};
        FillRectWithBrush(bitmap_, cell, TBrushPaint{ColorToPixel(Brush.Color), bsSolid});
    }
    TextRasterizer().Draw(bitmap_, X, Y, Font, text);
    Changed(TRect{static_cast<int32_t>(std::max<int64_t>(left, 0)), static_cast<int32_t>(std::max<int64_t>(top, 0)),
                  static_cast<int32_t>(std::min<int64_t>(right, Width())),
                  static_cast<int32_t>(std::min<int64_t>(bottom, Height()))});
}

void TCanvas::Changed(const TRect& rect) {
    if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) return;
    if (OnChange) OnChange(rect);
}

void TCanvas::Record(TCanvasCall call) {
    if (log_) log_->calls.push_back(std::move(call));
}
