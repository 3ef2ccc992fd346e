#pragma once
// The part of a bitmap painted since it was last cleared whole, kept as the
// rectangles that the drawing reported, so that clearing it again in the same
// colour paints only those. A figure of grid lines, axes and labels inks
// little of its bounding box; painting that box instead would cost most of
// a clear of the whole bitmap, four times as much at twice the scale.

#include "brush_pattern.h"
#include "graphics_types.h"

#include <vector>

class TBitmap;

class TInkedArea {
public:
    // Adds a painted rectangle (an empty one adds nothing).
    void Add(const TRect& rect);
    // Forgets every rectangle: the bitmap is all of one colour again.
    void Reset();
    bool Empty() const { return bounds_.Empty(); }
    // The rectangle around everything added.
    const TRect& Bounds() const { return bounds_; }

    // Paints the union of the rectangles with the brush, each pixel once,
    // clipped to the image. Returns the rectangle of pixels it may have
    // changed (empty when none).
    TRect Fill(TBitmap& image, const TBrushPaint& brush) const;

private:
    // Beyond this many rectangles the area becomes their bounding box:
    // still every pixel painted, only coarser.
    static constexpr std::size_t kMostRects = 1024;
    std::vector<TRect> rects_;
    TRect bounds_;
};
