#pragma once
// Text for the canvas: the one part of its drawing that needs the fonts of
// the window system or the browser. The canvas places the text cell and
// paints its background; a rasterizer measures strings and draws their
// glyphs, unantialiased, so that every glyph pixel is exactly the font
// colour.

#include "bitmap.h"
#include "canvas.h"
#include "graphics_types.h"

#include <string>

class TTextRasterizer {
public:
    virtual ~TTextRasterizer() = default;

    // The advance width of the string and the height of a line, in pixels.
    virtual int32_t Width(const TFont& font, const std::string& text) = 0;
    virtual int32_t LineHeight(const TFont& font) = 0;

    // Draws the glyphs in the font colour with the top-left corner of the
    // text cell at (x, y), clipped to the bitmap.
    virtual void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) = 0;
};

// The rows that a rasterizer's text in lines `lineHeight` high, its cell's
// top at y, may paint: its line and one more above and below, within the
// bitmap (top == bottom where none).
struct TTextRows {
    int32_t top, bottom;
};
TTextRows TextRows(const TBitmap& bitmap, int32_t y, int32_t lineHeight);

// The rasterizer the canvases use; the backend sets it up once. Until then
// strings measure zero and draw nothing.
TTextRasterizer& TextRasterizer();
void SetTextRasterizer(TTextRasterizer* rasterizer);
