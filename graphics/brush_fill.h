#pragma once
// Rectangles painted with a brush on a 32-bit bitmap. A hatched brush paints
// only its hatch lines and leaves the pixels between them as they were.

#include "brush_pattern.h"
#include "graphics_types.h"

class TBitmap;

// Paints the rectangle, clipped to the image. Returns the rectangle of
// pixels the brush may have changed (empty when none).
TRect FillRectWithBrush(TBitmap& image, const TRect& rect, const TBrushPaint& brush);
