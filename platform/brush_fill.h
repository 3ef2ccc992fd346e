#pragma once
// Painting areas of a 32-bit bitmap with a brush. A hatched brush paints only
// its hatch lines and leaves the pixels between them as they were.

#include "brush_pattern.h"
#include "graphics_types.h"

#include <cstdint>

class QImage;

// Paints the rectangle, clipped to the image. Returns the rectangle of
// pixels the brush may have changed (empty when none).
TRect FillRectWithBrush(QImage& image, const TRect& rect, const TBrushPaint& brush);

// Flood-fills the region FloodVisit finds around `seed` with the brush.
// Returns the region's bounding rectangle (empty when nothing was painted).
TRect FloodFillWithBrush(QImage& image, TPoint seed, uint32_t pixel, TFillStyle style, const TBrushPaint& brush);
