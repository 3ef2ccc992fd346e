// The canvas's text: measured and drawn by the browser (web_text.js), then
// made crisp by the page, so that every glyph pixel is exactly the font
// colour.

#include "web_peer.h"

#include "colors.h"

namespace {

class TWebText final : public TTextRasterizer {
public:
    int32_t Width(const TFont& font, const std::string& text) override {
        return web_text_width(CssFont(font).c_str(), text.c_str());
    }
    int32_t LineHeight(const TFont& font) override { return web_text_height(CssFont(font).c_str()); }
    void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) override {
        web_draw_text(bitmap.Pixels(), bitmap.Width(), bitmap.Height(), x, y, CssFont(font).c_str(), text.c_str(),
                      ColorToPixel(font.Color));
    }
};

}  // namespace

TTextRasterizer& WebTextRasterizer() {
    static TWebText text;
    return text;
}
