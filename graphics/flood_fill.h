#pragma once
// Flood fill on a 32-bit bitmap: a 4-connected span (scanline) search with an
// explicit stack, over the bitmap's rows.
//
// Growing only through horizontally and vertically adjacent pixels lets a
// one-pixel diagonal outline, which is 8-connected, hold the fill.

#include "brush_pattern.h"
#include "graphics_types.h"

#include <cstdint>
#include <functional>

class TBitmap;

// Receives one run of the region: row y, pixels left .. end - 1.
using TSpanVisitor = std::function<void(int32_t y, int32_t left, int32_t end)>;

// Visits the 4-connected region around `seed`:
//   fsSurface: the pixels whose colour is exactly `pixel`;
//   fsBorder:  the pixels whose colour differs from `pixel`, up to pixels of
//              that colour and the bitmap's edges.
// Colours are compared without the alpha byte. Every maximal horizontal run
// of the region is reported once. The visitor may repaint the pixels of the
// run it is given, in any colour: the region stays the one the colours had
// before the search, so a repainted pixel that still matches (or a hatch
// that leaves pixels as they were) cannot make the search loop.
//
// A seed outside the bitmap, or on a pixel that does not match, visits
// nothing. Returns the bounding rectangle of the region (empty when none).
TRect FloodVisit(TBitmap& image, TPoint seed, uint32_t pixel, TFillStyle style, const TSpanVisitor& visit);

// Paints the region FloodVisit finds with the brush: hatched brushes paint
// only their lines. Each run is painted in the same pass that finds it.
// Returns the region's bounding rectangle (empty when nothing was painted).
TRect FloodFillWithBrush(TBitmap& image, TPoint seed, uint32_t pixel, TFillStyle style, const TBrushPaint& brush);
