#pragma once
// Text for the canvas through GDI. Internal to the Win32 backend.

#include "text_rasterizer.h"

class TWin32TextRasterizer : public TTextRasterizer {
public:
    int32_t Width(const TFont& font, const std::string& text) override;
    int32_t LineHeight(const TFont& font) override;
    void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) override;
};
