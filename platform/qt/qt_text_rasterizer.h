#pragma once
// Text for the canvas through Qt's fonts. Internal to the platform layer.

#include "text_rasterizer.h"

class TQtTextRasterizer : public TTextRasterizer {
public:
    int32_t Width(const TFont& font, const std::string& text) override;
    int32_t LineHeight(const TFont& font) override;
    void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) override;
};
