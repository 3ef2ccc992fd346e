#include "canvas.h"

#include "brush_fill.h"
#include "flood_fill.h"
#include "raster_line.h"

#include <algorithm>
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

void TCanvas::Changed(const TRect& rect) {
    if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) return;
    if (OnChange) OnChange(rect);
}

void TCanvas::Record(TCanvasCall call) {
    if (log_) log_->calls.push_back(std::move(call));
}
