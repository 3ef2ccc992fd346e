#pragma once
// A face in which every character is as wide as the font is high, and a
// line is the height plus a quarter: widths are easy to reckon by hand.

#include "text_rasterizer.h"

#include <string>

class SquareText : public TTextRasterizer {
public:
    int32_t Width(const TFont& font, const std::string& text) override {
        int32_t chars = 0;
        for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
        return chars * font.PixelHeight();
    }
    int32_t LineHeight(const TFont& font) override { return font.PixelHeight() * 5 / 4; }
    void Draw(TBitmap&, int32_t, int32_t, const TFont&, const std::string&) override {}
};
