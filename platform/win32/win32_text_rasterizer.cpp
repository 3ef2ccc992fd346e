// The canvas's text in a named face (the figure's labels, in the default
// face, are set in the face the program carries), drawn by GDI into a
// scratch bitmap, white on black, and copied into the canvas where a glyph
// pixel is at least half lit: every glyph pixel is then exactly the font
// colour, whatever smoothing the system would add.

#include "win32_text_rasterizer.h"

#include "colors.h"
#include "win32_fonts.h"
#include "win32_peer.h"

namespace {

// A memory device context with the canvas font of `font` selected.
class TFontDC {
public:
    explicit TFontDC(const TFont& font) : dc_(CreateCompatibleDC(nullptr)) {
        old_ = SelectObject(dc_, FontHandle(font, TGlyphs::Crisp));
    }
    ~TFontDC() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace

int32_t TWin32TextRasterizer::Width(const TFont& font, const std::string& text) {
    const std::wstring wide = Wide(text);
    TFontDC dc(font);
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

int32_t TWin32TextRasterizer::LineHeight(const TFont& font) {
    TFontDC dc(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    return metrics.tmHeight;
}

void TWin32TextRasterizer::Draw(TBitmap& bitmap, int32_t x, int32_t y, const TFont& font, const std::string& text) {
    const std::wstring wide = Wide(text);
    if (wide.empty()) return;
    TFontDC dc(font);
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    // A margin of a line height on every side holds what a glyph draws
    // beyond its cell (italics, overhangs).
    const int margin = metrics.tmHeight;
    const int width = size.cx + 2 * margin, height = metrics.tmHeight + 2 * margin;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP scratch = CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!scratch) return;
    HGDIOBJ old = SelectObject(dc.Get(), scratch);
    // A new section is black; the glyphs go on it in white.
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), RGB(255, 255, 255));
    TextOutW(dc.Get(), margin, margin, wide.c_str(), static_cast<int>(wide.size()));
    GdiFlush();
    const uint32_t ink = ColorToPixel(font.Color);
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (int sy = 0; sy < height; ++sy) {
        const int32_t ty = y + sy - margin;
        if (ty < 0 || ty >= bitmap.Height()) continue;
        uint32_t* row = bitmap.Row(ty);
        for (int sx = 0; sx < width; ++sx) {
            const uint32_t p = pixels[static_cast<size_t>(sy) * width + sx];
            const int32_t tx = x + sx - margin;
            if (tx >= 0 && tx < bitmap.Width() && (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) >= 3 * 128)
                row[tx] = ink;
        }
    }
    SelectObject(dc.Get(), old);
    DeleteObject(scratch);
}
