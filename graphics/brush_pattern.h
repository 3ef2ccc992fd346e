#pragma once
// Which pixels a brush paints. A solid brush paints every pixel; the hatched
// brushes are 8-pixel diagonal patterns anchored at the bitmap's (0, 0) that
// paint only their line pixels and leave the pixels between them as they
// were; a clear brush paints nothing.

#include "graphics_types.h"

#include <algorithm>
#include <cstdint>

// A hatch's geometry: its lines repeat every `period` pixels along a row and
// each is `stroke` pixels wide there. The pattern of the screen is 8 and 1;
// a canvas drawn at a device scale scales both.
struct THatch {
    int32_t period = 8;
    int32_t stroke = 1;
    bool operator==(const THatch&) const = default;
};

// The hatch of the screen's pattern drawn at device scale s: the period and
// the stroke scaled and rounded, at least 2 and 1 pixels.
THatch ScaledHatch(double s);

struct TBrushPaint {
    uint32_t pixel = 0;  // in the bitmap's layout, see ColorToPixel
    TBrushStyle style = bsSolid;
    THatch hatch;
};

// Where a hatch line starts on row y (x >= 0, y >= 0): the pixels from
// there up to stroke - 1 to the right are painted, once every period.
//   bsFDiagonal "\": x - y = 0 (mod period)
//   bsBDiagonal "/": x + y = period - stroke (mod period)
// With period 8 and stroke 1 these are the 8-pixel patterns
// x - y = 0 (mod 8) and x + y = 7 (mod 8), anchored at the bitmap's (0, 0).
inline int32_t HatchPhase(TBrushStyle style, int32_t y, const THatch& hatch) {
    const int32_t p = hatch.period, r = y % p;
    return style == bsFDiagonal ? r : ((p - hatch.stroke - r) % p + p) % p;
}

// The first x >= `left` that the brush paints on row y (x >= 0, y >= 0),
// for a one-pixel stroke.
inline int32_t FirstHatchPixel(TBrushStyle style, int32_t left, int32_t y, const THatch& hatch = {}) {
    const int32_t p = hatch.period;
    return left + ((HatchPhase(style, y, hatch) - left) % p + p) % p;
}

inline bool BrushPaintsPixel(TBrushStyle style, int32_t x, int32_t y, const THatch& hatch = {}) {
    switch (style) {
    case bsSolid: return true;
    case bsFDiagonal:
    case bsBDiagonal: return ((x - HatchPhase(style, y, hatch)) % hatch.period + hatch.period) % hatch.period <
                             hatch.stroke;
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
    case bsBDiagonal: {
        const THatch& h = brush.hatch;
        if (h.stroke == 1) {
            for (int32_t x = FirstHatchPixel(brush.style, left, y, h); x < end; x += h.period) row[x] = brush.pixel;
            break;
        }
        // Each stroke starts where its first pixel is; one may start left
        // of the span and reach into it.
        const int32_t phase = HatchPhase(brush.style, y, h);
        int32_t x = left - ((left - phase) % h.period + h.period) % h.period;
        for (; x < end; x += h.period)
            for (int32_t k = std::max(x, left); k < std::min(x + h.stroke, end); ++k) row[k] = brush.pixel;
        break;
    }
    case bsClear:
        break;
    }
}
