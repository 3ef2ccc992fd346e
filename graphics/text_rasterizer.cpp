#include "text_rasterizer.h"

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

void SetTextRasterizer(TTextRasterizer* rasterizer) { gRasterizer = rasterizer ? rasterizer : &gNoText; }
