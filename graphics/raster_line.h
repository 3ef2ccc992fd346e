#pragma once
// Lines on a 32-bit bitmap, with our own integer rasteriser: nothing is
// antialiased, and the pixels depend only on the end points, so the same
// outline drawn twice paints exactly the same pixels.
//
// A line runs from its start pixel up to, but not including, its end pixel;
// the next line of a path starts there and paints it, so a closed outline has
// no gap. The path is 8-connected (one pixel per step along the longer axis),
// which is enough to hold a 4-connected flood fill also where it is diagonal.

#include "graphics_types.h"

#include <cstdint>
#include <vector>

class TBitmap;

struct TLinePen {
    uint32_t pixel = 0;  // in the bitmap's layout, see ColorToPixel
    int32_t width = 1;   // a square of width x width pixels per path pixel
    TPenStyle style = psSolid;
    // Path pixels per step of the dot and dash patterns: the device scale
    // of a line drawn at a scale above 1, so that its dots and dashes are
    // the canvas's, scaled. At most 1 counts as 1.
    double patternUnit = 1.0;
};

// Pens wider than this are drawn this wide. Every line of such a pen paints
// a band this wide, so the limit bounds what one line can cost.
constexpr int32_t kMaxLineWidth = 64;

// The path pixels of the line from `from` to `to` (end pixel excluded) that
// lie inside `window`, in drawing order. Only the visible part is walked, so
// the cost is bounded by the window whatever the end points are. Lines whose
// extent along either axis is at most 2^30 pixels are exact; longer ones are
// first cut down to the window and may be off by a pixel.
std::vector<TPoint> LinePath(TPoint from, TPoint to, const TRect& window);

// Draws the line with the pen, clipped to the image. psDot paints every other
// path pixel from the start, psDash 18 on and 6 off (in steps of the pen's
// pattern unit), psClear nothing. Returns the bounding rectangle of the
// painted pixels (empty when none).
TRect DrawLine(TBitmap& image, TPoint from, TPoint to, const TLinePen& pen);
