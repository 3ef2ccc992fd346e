#pragma once
// The face the figure's labels are drawn in, and its own rasteriser: DejaVu
// Sans Bold, cut down to the capitals A-Z, the digits 0-9, space and
// ' ( ) + , - . / : = (fonts/, made by tools/make-label-face.sh), compiled
// into the program. Every build, whatever its compiler and whatever the
// browser, measures a label alike and paints the same pixels at every size,
// since everything past reading the face is integer arithmetic.
//
// Sizes are the character height in pixels as TFont::PixelHeight() gives it:
// the em of the face, as a text engine sets a font's pixel size (16 pixels
// for 12 points). They are clamped to 1..kLabelLargestPixels. Text is UTF-8;
// characters the face lacks, and bytes that are not UTF-8, are left out as
// if they were not there.
//
// The face is read once, and glyphs are kept once drawn at a size; the
// functions are for one thread at a time.

#include "bitmap.h"
#include "graphics_types.h"

#include <cstdint>
#include <string>

constexpr int32_t kLabelLargestPixels = 4096;

// The distance from the top of a line to the baseline, and the height of a
// line (ascent plus descent), in pixels.
int32_t LabelAscent(int32_t pixelHeight);
int32_t LabelLineHeight(int32_t pixelHeight);

// The advance width of the text in pixels, kerning included.
int32_t LabelTextWidth(int32_t pixelHeight, const std::string& utf8);

// Draws the text with the top-left corner of its cell at (x, y), the
// baseline at y + LabelAscent. Nothing is antialiased: a pixel whose centre
// lies inside a glyph's outline becomes exactly `pixel`, and no other pixel
// is touched; the glyphs are clipped to the bitmap. Returns the bounds of the
// painted pixels, or an empty rectangle (all zero) when none was painted.
TRect DrawLabel(TBitmap& bitmap, int32_t x, int32_t y, int32_t pixelHeight, const std::string& utf8,
                uint32_t pixel);

// Whether the face has a glyph for the character.
bool LabelFaceHas(char32_t character);
// Whether the face has a glyph for every character of the text (a space
// included; an empty text is covered).
bool LabelFaceCovers(const std::string& utf8);
