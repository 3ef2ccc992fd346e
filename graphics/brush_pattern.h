#pragma once
// Which pixels a brush paints. A solid brush paints every pixel; the hatched
// brushes are 8-pixel diagonal patterns anchored at the bitmap's (0, 0) that
// paint only their line pixels and leave the pixels between them as they
// were; a clear brush paints nothing.

#include "graphics_types.h"

#include <algorithm>
#include <cstdint>

struct TBrushPaint {
    uint32_t pixel = 0;  // in the bitmap's layout, see ColorToPixel
    TBrushStyle style = bsSolid;
};

// The first x >= `left` that the brush paints on row y (x >= 0, y >= 0). A
// hatch paints every 8th pixel of a row from there on.
//   bsFDiagonal "\": x - y = 0 (mod 8)
//   bsBDiagonal "/": x + y = 7 (mod 8)
inline int32_t FirstHatchPixel(TBrushStyle style, int32_t left, int32_t y) {
    const int32_t phase = style == bsFDiagonal ? (y & 7) : ((7 - (y & 7)) & 7);
    return left + ((phase - left) & 7);
}

inline bool BrushPaintsPixel(TBrushStyle style, int32_t x, int32_t y) {
    switch (style) {
    case bsSolid: return true;
    case bsFDiagonal:
    case bsBDiagonal: return FirstHatchPixel(style, x, y) == x;
    case bsClear: break;
    }
    return false;
}

// Sets the pixels first .. last - 1 to `pixel`, 32 at a time: the
// compiler makes each block a few vector stores, with one loop step per
// block rather than per store. Clearing a window-sized bitmap runs half the
// instructions of a plain loop.
inline void FillPixels(uint32_t* first, uint32_t* last, uint32_t pixel) {
    constexpr std::ptrdiff_t kBlock = 32;
    uint32_t* const blocksEnd = first + (last - first) / kBlock * kBlock;
    for (; first != blocksEnd; first += kBlock)
        for (std::ptrdiff_t i = 0; i < kBlock; ++i) first[i] = pixel;
    std::fill(first, last, pixel);
}

// Paints pixels left .. end - 1 of bitmap row y with the brush.
// Callers must do clipping.
inline void PaintSpan(uint32_t* row, int32_t y, int32_t left, int32_t end, const TBrushPaint& brush) {
    switch (brush.style) {
    case bsSolid:
        FillPixels(row + left, row + end, brush.pixel);
        break;
    case bsFDiagonal:
    case bsBDiagonal:
        for (int32_t x = FirstHatchPixel(brush.style, left, y); x < end; x += 8) row[x] = brush.pixel;
        break;
    case bsClear:
        break;
    }
}
