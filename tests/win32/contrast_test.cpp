// Windows' high-contrast setting: read when the system says that a setting
// or its colours changed (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE), and shown by
// the windows: the panels in the theme's window colour, and the picture
// painted again in the theme's palette, every colour at least 3:1 against
// its background, each hatch in its own direction. The setting itself is
// stood in for; the colours are the system's.

#include "image.h"
#include "model/component_fixture.h"
#include "theme_choice.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32/win32_windows.h"

namespace {

bool gHighContrastOn = false;
bool HighContrastOn() { return gHighContrastOn; }

// The client area of a window as it paints it, as the model's colours.
std::vector<std::vector<TColor>> Painted(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const int w = client.right, h = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC memory = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    GdiFlush();
    std::vector<std::vector<TColor>> rows(h, std::vector<TColor>(w));
    const auto* data = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[y][x] = PixelToColor(data[static_cast<size_t>(y) * w + x]);
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    return rows;
}

// A frame in black, a red "\" hatch inside it and a blue line across.
void DrawFigure(TCanvas& canvas) {
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(canvas.ClipRect());
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(10, 10);
    canvas.LineTo(90, 10);
    canvas.LineTo(90, 60);
    canvas.LineTo(10, 60);
    canvas.LineTo(10, 10);
    canvas.Brush.Color = clRed;
    canvas.Brush.Style = bsFDiagonal;
    canvas.FloodFill(50, 30, clBlack, fsBorder);
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(0, 80);
    canvas.LineTo(100, 80);
    canvas.Pen.Color = clGray;
    canvas.MoveTo(0, 90);
    canvas.LineTo(100, 90);
}

class Win32ContrastTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHighContrastQuery(&HighContrastOn);
        TFormLoader::Load(form, kTestFormDescription);
        form.Top1->SetColor(clWhite);
        image = new TImage(form.Left);
        image->SetParent(form.Left);
        image->SetBounds(40, 100, 100, 100);
        DrawFigure(image->Canvas());
        form.Show();
        ProcessMessages();
    }
    void TearDown() override {
        SetContrastAsked(std::nullopt);
        gHighContrastOn = false;
        SendMessageW(WindowOf(form), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        SetHighContrastQuery(nullptr);
    }
    void Tell(UINT message) {
        SendMessageW(WindowOf(form), message, message == WM_SETTINGCHANGE ? SPI_SETHIGHCONTRAST : 0, 0);
        ProcessMessages();
    }
    TTestForm form;
    TImage* image = nullptr;
};

TEST_F(Win32ContrastTest, TheSettingIsFollowedAndThePictureRepaintedInTheThemesPalette) {
    ASSERT_EQ(CurrentTheme().Contrast(), TContrast::Normal);
    ASSERT_EQ(Painted(WindowOf(*image))[80][50], clBlue);

    gHighContrastOn = true;
    Tell(WM_SETTINGCHANGE);
    ASSERT_EQ(CurrentTheme().Contrast(), TContrast::High);
    const TPalette& palette = CurrentTheme().Figure();
    const TColor background = palette.Map(clWhite);
    EXPECT_EQ(background, static_cast<TColor>(GetSysColor(COLOR_WINDOW) & 0xFFFFFF));
    std::set<TColor> images;
    for (const TColor c : FigureColors()) images.insert(palette.Map(c));
    const auto picture = Painted(WindowOf(*image));
    for (const auto& row : picture)
        for (const TColor c : row) {
            ASSERT_EQ(images.count(c), 1u) << std::hex << c;
            if (c != background) {
                ASSERT_GE(ContrastRatio(c, background), kLeastFigureContrast) << std::hex << c;
            }
        }
    // The hatch keeps its direction: inside the frame, exactly the pixels
    // on x = y (mod 8) are its colour.
    for (int y = 12; y < 59; ++y)
        for (int x = 12; x < 89; ++x)
            ASSERT_EQ(picture[y][x], (x - y) % 8 == 0 ? palette.Map(clRed) : background) << x << "," << y;
    EXPECT_EQ(picture[80][50], palette.Map(clBlue));
    EXPECT_EQ(picture[90][50], palette.Map(clGray));
    EXPECT_EQ(picture[10][50], palette.Map(clBlack));
    // A white panel in the theme's window colour.
    EXPECT_EQ(Painted(WindowOf(*form.Top1))[20][100], CurrentTheme().Face(clWhite));

    // The system's colours changing back to the normal theme.
    gHighContrastOn = false;
    Tell(WM_SYSCOLORCHANGE);
    EXPECT_EQ(CurrentTheme().Contrast(), TContrast::Normal);
    const auto normal = Painted(WindowOf(*image));
    EXPECT_EQ(normal[80][50], clBlue);
    EXPECT_EQ(normal[20][20], (20 - 20) % 8 == 0 ? clRed : clWhite);
    EXPECT_EQ(normal[21][20], clWhite);
    EXPECT_EQ(Painted(WindowOf(*form.Top1))[20][100], clWhite);
}

}  // namespace
