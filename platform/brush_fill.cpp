#include "brush_fill.h"

#include "flood_fill.h"
#include "pixel_rows.h"

#include <algorithm>

TRect FillRectWithBrush(QImage& image, const TRect& rect, const TBrushPaint& brush) {
    if (brush.style == bsClear) return {};
    const TPixelRows rows(image);
    const TRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, rows.Width()),
                        std::min(rect.Bottom, rows.Height())};
    if (clipped.Left >= clipped.Right || clipped.Top >= clipped.Bottom) return {};
    for (int32_t y = clipped.Top; y < clipped.Bottom; ++y) PaintSpan(rows.Row(y), y, clipped.Left, clipped.Right, brush);
    return clipped;
}

TRect FloodFillWithBrush(QImage& image, TPoint seed, uint32_t pixel, TFillStyle style, const TBrushPaint& brush) {
    if (brush.style == bsClear) return {};
    const TPixelRows rows(image);
    return FloodVisit(image, seed, pixel, style, [&rows, &brush](int32_t y, int32_t left, int32_t end) {
        PaintSpan(rows.Row(y), y, left, end, brush);
    });
}
