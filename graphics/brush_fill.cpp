#include "brush_fill.h"

#include "bitmap.h"
#include "checked_math.h"
#include "vector_state.h"

#include <algorithm>
#include <cmath>

THatch ScaledHatch(double s) {
    if (s == 1.0) return THatch{};
    // Scales are a few units at most (the canvas bounds them).
    return THatch{std::max(checked::Round(8.0 * s), 2), std::max(checked::Round(s), 1)};
}

TRect FillRectWithBrush(TBitmap& image, const TRect& rect, const TBrushPaint& brush) {
    if (brush.style == bsClear) return {};
    TBitmap& rows = image;
    const TRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, rows.Width()),
                        std::min(rect.Bottom, rows.Height())};
    if (clipped.Left >= clipped.Right || clipped.Top >= clipped.Bottom) return {};
    ClearUpperVectorState();
    for (int32_t y = clipped.Top; y < clipped.Bottom; ++y) PaintSpan(rows.Row(y), y, clipped.Left, clipped.Right, brush);
    return clipped;
}
