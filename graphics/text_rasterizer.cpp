#include "text_rasterizer.h"

#include <algorithm>

namespace {

// Without fonts there is no text.
class NoText : public TTextRasterizer {
public:
    int32_t Width(const TFont&, const std::string&) override { return 0; }
    int32_t LineHeight(const TFont&) override { return 0; }
    void Draw(TBitmap&, int32_t, int32_t, const TFont&, const std::string&) override {}
};

NoText gNoText;
TTextRasterizer* gRasterizer = &gNoText;

}  // namespace

TTextRasterizer& TextRasterizer() { return *gRasterizer; }

TTextRows TextRows(const TBitmap& bitmap, int32_t y, int32_t lineHeight) {
    const int32_t top = std::clamp(y - lineHeight, 0, bitmap.Height());
    return TTextRows{top, std::clamp(y + 2 * lineHeight, top, bitmap.Height())};
}

void SetTextRasterizer(TTextRasterizer* rasterizer) { gRasterizer = rasterizer ? rasterizer : &gNoText; }
