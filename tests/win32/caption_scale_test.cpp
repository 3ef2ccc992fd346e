// A panel's caption on screens of several scales. The model sets it in
// model pixels, measured with GDI at one device pixel per pixel; GDI's
// glyphs at the scaled height can take more than that width times the scale.
// The panel's window still draws the whole line inside the panel: what it
// paints is the line as GDI draws it unclipped, at most at the caption's
// height times the scale.

#include "model/component_fixture.h"
#include "panel.h"
#include "text_rasterizer.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32/win32_windows.h"
#include "win32_fonts.h"
#include "win32_support.h"

namespace {

// A caption's font in `face`, in black.
TFont CaptionFont(const char* face, int32_t pixels) {
    TFont font;
    font.Name = face;
    font.Pixels = pixels;
    font.Color = clBlack;
    return font;
}

// The line drawn as the panel draws it, unclipped: in `font`, left aligned
// and vertically centred in `place`, which runs on to the right edge of a
// bitmap twice the panel's width.
TPainted Unclipped(const std::wstring& line, const TFont& font, RECT place, int width, int height) {
    TPainted p;
    p.width = 2 * width;
    p.height = height;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC memory = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    const RECT all{0, 0, p.width, p.height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(memory, FontHandle(font, TGlyphs::Smooth));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    place.right = p.width;
    DrawTextW(memory, line.c_str(), static_cast<int>(line.size()), &place,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    GdiFlush();
    const auto* data = static_cast<const uint32_t*>(bits);
    p.pixels.assign(data, data + static_cast<size_t>(p.width) * p.height);
    for (uint32_t& v : p.pixels) v &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    return p;
}

// Whether `shown` holds, inside `room`, exactly what `whole` holds there,
// and `whole` draws nothing beyond the room.
bool ShowsWhole(const TPainted& shown, const TPainted& whole, const RECT& room) {
    for (int y = room.top; y < room.bottom; ++y) {
        for (int x = room.left; x < room.right; ++x)
            if (shown.At(x, y) != whole.At(x, y)) return false;
        for (int x = room.right; x < whole.width; ++x)
            if (whole.At(x, y) != 0xFFFFFF) return false;
    }
    return true;
}

struct TCaptionScaleCase {
    const char* name;
    UINT dpi;
    const char* face;
    const char* caption;
};

// The question panel's face, as the forms name it and as the languages that
// set their own faces find it.
const char* const kMincho = "ＭＳ Ｐ明朝";
const char* const kSpanish =
    "Problema: ¿Dónde deben estar P y Q para que el valor del área del rectángulo BCQP sea igual al valor de la "
    "longitud del segmento CD?";
const char* const kJapanese = "問題：\u3000線分CDの長さの値と長方形BCQPの面積の値が等しいようなP,Qはどこでしょうか？";
const char* const kVietnamese =
    "Bài toán: P, Q phải nằm ở đâu để số đo độ dài đoạn thẳng CD bằng số đo diện tích hình chữ nhật BCQP?";
const char* const kChinese = "问题：要使线段CD长度的数值和长方形BCQP面积的数值相等，点P、Q应在哪里？";

const TCaptionScaleCase kCases[] = {
    {"words at 100 %", 96, kMincho, kSpanish},
    {"words at 125 %", 120, kMincho, kSpanish},
    {"words at 150 %", 144, kMincho, kSpanish},
    {"words at 200 %", 192, kMincho, kSpanish},
    {"words at 300 %", 288, kMincho, kSpanish},
    {"kana at 100 %", 96, kMincho, kJapanese},
    {"kana at 125 %", 120, kMincho, kJapanese},
    {"kana at 150 %", 144, kMincho, kJapanese},
    {"kana at 200 %", 192, kMincho, kJapanese},
    {"kana at 300 %", 288, kMincho, kJapanese},
    {"letters with two marks at 125 %", 120, "DejaVu Serif", kVietnamese},
    {"letters with two marks at 150 %", 144, "DejaVu Serif", kVietnamese},
    {"hanzi at 125 %", 120, "WenQuanYi Micro Hei", kChinese},
    {"hanzi at 150 %", 144, "WenQuanYi Micro Hei", kChinese},
};

// The model's own fit of the caption: set smaller in a room one pixel wider
// than the caption at this height, which it then fills.
constexpr int32_t kFittedPixels = 15;

TEST(Win32CaptionScaleTest, ACaptionSetToFitItsPanelIsDrawnWholeAtEveryScale) {
    for (const TCaptionScaleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TTestForm form;
        TFormLoader::Load(form, kTestFormDescription);
        form.Show();
        ProcessMessages();
        MoveToScreenOf(form, c.dpi);
        TPanel& panel = *form.Top1;
        panel.SetColor(clWhite);
        panel.SetAlignment(taLeftJustify);
        panel.SetFont(CaptionFont(c.face, 24));
        panel.SetCaption(c.caption);
        const int32_t inset = panel.Width() - panel.ClientRect().Width();
        panel.SetAlign(alNone);
        panel.SetBounds(0, 0, TextRasterizer().Width(CaptionFont(c.face, kFittedPixels), c.caption) + 1 + inset, 41);
        ProcessMessages();

        const TCaptionLayout& layout = panel.CaptionLayout();
        ASSERT_EQ(layout.lines.size(), 1u);
        ASSERT_EQ(layout.font.PixelHeight(), kFittedPixels);
        const double scale = c.dpi / 96.0;
        ASSERT_EQ(panel.ScreenScale(), scale);
        HWND window = WindowOf(panel);
        const TPainted shown = Paint(window);
        const int bevel = BevelDevicePixels(scale);
        const RECT room{bevel, bevel, shown.width - bevel, shown.height - bevel};
        const RECT place = ToDeviceOf(window, layout.places[0]);
        const std::wstring line = Wide(layout.lines[0]);
        // GDI's line at the scaled height and below, down to a tenth less.
        const int scaled = static_cast<int>(kFittedPixels * scale + 0.5);
        bool whole = false;
        for (int height = scaled; height >= scaled * 9 / 10 && !whole; --height)
            whole = ShowsWhole(shown, Unclipped(line, CaptionFont(c.face, height), place, shown.width, shown.height), room);
        EXPECT_TRUE(whole) << "the panel, " << shown.width << " device pixels wide, shows the caption cut";
        MoveToScreenOf(form, 96);
    }
}

}  // namespace
