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
    // The page sets the text in a cell of three line heights around it
    // (web_text.js): only those rows are taken for painting.
    void Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) override {
        const std::string css = CssFont(font);
        const auto [top, bottom] = TextRows(bitmap, y, web_text_height(css.c_str()));
        if (top >= bottom) return;
        web_draw_text(bitmap.Rows(top, bottom), bitmap.Width(), top, bottom, x, y, css.c_str(), text.c_str(),
                      ColorToPixel(font.Color));
    }
};

}  // namespace

TTextRasterizer& WebTextRasterizer() {
    static TWebText text;
    return text;
}
