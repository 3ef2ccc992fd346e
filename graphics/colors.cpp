#include "colors.h"

TColor ColorToRgb(TColor color) {
    if ((color & kSystemColorFlag) == 0) return color & 0xFFFFFF;
    switch (color & 0xFF) {
    case 5: return clWhite;            // window background
    case 8: return clBlack;            // window text
    case 15: return 0xF0F0F0;          // button face
    default: return clBlack;
    }
}

uint32_t ColorToPixel(TColor color) {
    const uint32_t c = static_cast<uint32_t>(ColorToRgb(color));
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

TColor PixelToColor(uint32_t pixel) {
    const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}
