// The theme: chosen from what was asked and what the backend reports,
// followed when either changes, and shown by every peer; the figure's
// palette of each high-contrast theme maps the lesson's colours one to one
// to colours far enough from the background.

#include "component_fixture.h"
#include "recording_backend.h"
#include "square_text.h"

#include "image.h"
#include "text_rasterizer.h"
#include "theme_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

extern TRecordingBackend* gBackend;

namespace {

// Windows' "High Contrast White", and a theme whose own colours fall short:
// a dim gray text and a highlight the same as its links.
constexpr TThemeColors kContrastWhite{clWhite, clBlack, 0x9F0000, 0x6E0037, 0x000060, clWhite, clBlack};
constexpr TThemeColors kShortTheme{0x202020, clWhite, 0xFCE975, 0xFCE975, 0x404040, 0x202020, clWhite};

TEST(FigurePalette, EveryThemeMapsTheLessonsColoursApartAndFarFromTheBackground) {
    struct Case {
        const char* name;
        TThemeColors colors;
    };
    const Case cases[] = {
        {"high contrast black", TThemeColors{}},
        {"high contrast white", kContrastWhite},
        {"a theme whose own colours fall short", kShortTheme},
        {"a theme whose text is too dim", TThemeColors{clBlack, 0x202020, clYellow, 0xFFEB1A, 0x3FF23F}},
        {"a browser's colours that ask for more contrast", TThemeColors{clWhite, clBlack, 0xEE0000, 0xC64100, clGray}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TTheme theme(c.colors);
        const TPalette& p = theme.Figure();
        const TColor background = p.Map(clWhite);
        EXPECT_EQ(background, c.colors.window);
        std::set<TColor> groups;
        for (const TColor color : FigureColors()) {
            const TColor painted = p.Map(color);
            // The fill's temporary outline colour of each is as far from
            // the others' as the colour itself.
            EXPECT_EQ(p.Map(color ^ 3), painted ^ 3);
            EXPECT_TRUE(groups.insert(painted & ~3).second) << std::hex << color;
            if (color != clWhite) {
                EXPECT_GE(ContrastRatio(painted, background), kLeastFigureContrast) << std::hex << color;
            }
        }
        // The two hatches apart by colour as well: a channel at least half
        // its range away.
        const TColor red = p.Map(clRed), blue = p.Map(clBlue);
        bool apart = false;
        for (int shift = 0; shift < 24; shift += 8) {
            apart = apart || std::abs(((red >> shift) & 0xFF) - ((blue >> shift) & 0xFF)) >= 128;
        }
        EXPECT_TRUE(apart) << std::hex << red << " " << blue;
    }
    // The theme's own colours where they serve: text for lines and labels,
    // links and selections for the two hatches.
    const TTheme black{TThemeColors{}};
    EXPECT_EQ(black.Figure().Map(clBlack), clWhite);
    EXPECT_EQ(black.Figure().Map(clRed), clYellow);
    EXPECT_EQ(black.Figure().Map(clBlue), 0xFFEB1A);
    EXPECT_EQ(black.Figure().Map(clGray), 0x3FF23F);
    // High Contrast White's selection colour is a purple too near its
    // links' blue for two hatches that overlap: its gray text's dark red
    // takes the second hatch.
    const TTheme white{kContrastWhite};
    EXPECT_EQ(white.Figure().Map(clRed), 0x9F0000);
    EXPECT_EQ(white.Figure().Map(clBlue), 0x000060);
    EXPECT_EQ(white.Figure().Map(clGray), 0x6E0037);
}

TEST(FigurePalette, ContrastRatiosAreWcags) {
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(clRed, clRed), 1.0);
    EXPECT_NEAR(ContrastRatio(clGray, clWhite), 3.95, 0.01);
    EXPECT_NEAR(ContrastRatio(clBlue, clBlack), 2.44, 0.01);
}

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextRasterizer(&text);
        form = std::make_unique<TTestForm>();
        TFormLoader::Load(*form, kTestFormDescription);
        form->Top1->SetColor(clWhite);
        image = new TImage(form->Left);
        image->SetParent(form->Top2);
        image->Canvas().Pen.Color = clRed;
        image->Canvas().MoveTo(0, 5);
        image->Canvas().LineTo(50, 5);
        gBackend->themesShown.clear();
    }
    void TearDown() override {
        gBackend->systemHighContrast.reset();
        SetContrastAsked(std::nullopt);
        form.reset();
        SetTextRasterizer(nullptr);
    }
    TColor PaintedAt(int32_t x, int32_t y) const {
        const TBitmap& b = image->Canvas().Bitmap();
        return PixelToColor(b.Row(y)[x]);
    }
    SquareText text;
    std::unique_ptr<TTestForm> form;
    TImage* image = nullptr;
};

TEST_F(ThemeTest, TheAskedContrastWinsAndOtherwiseTheSystemsIsFollowed) {
    struct Case {
        const char* name;
        std::optional<TContrast> asked;
        std::optional<TThemeColors> system;
        TContrast chosen;
        TColor window;
    };
    const Case cases[] = {
        {"nothing asked, no system setting", std::nullopt, std::nullopt, TContrast::Normal, 0},
        {"the system's high contrast", std::nullopt, kContrastWhite, TContrast::High, clWhite},
        {"asked high on a normal system", TContrast::High, std::nullopt, TContrast::High, clBlack},
        {"asked high: in the system's colours", TContrast::High, kContrastWhite, TContrast::High, clWhite},
        {"asked normal on a high-contrast system", TContrast::Normal, kContrastWhite, TContrast::Normal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TTheme before = CurrentTheme();
        gBackend->themesShown.clear();
        gBackend->systemHighContrast = c.system;
        SetContrastAsked(c.asked);
        EXPECT_EQ(CurrentTheme().Contrast(), c.chosen);
        if (c.chosen == TContrast::High) {
            EXPECT_EQ(CurrentTheme().Colors().window, c.window);
        }
        // The backend is told a new theme, and only a new one.
        const std::vector<TContrast> told =
            CurrentTheme() == before ? std::vector<TContrast>{} : std::vector<TContrast>{c.chosen};
        EXPECT_EQ(gBackend->themesShown, told);
    }
}

// A change of the system's setting, reported by the backend, reaches every
// peer and repaints the figure; back to normal, every peer is told exactly
// what it was before.
TEST_F(ThemeTest, EveryPeerAndTheFigureFollowAChangeOfTheSystemsSetting) {
    const TRecordingPeer& panel = PeerOf(form->Top1);
    const TRecordingPeer& column = PeerOf(form->Column);
    const TRecordingPeer& picture = PeerOf(image);
    const TPanelLook normalLook = *panel.look, normalColumn = *column.look;
    const TFont normalFont = panel.font;
    const TColor normalWindow = PeerOf(form.get()).color;
    ASSERT_EQ(normalLook, form->Top1->Look());
    ASSERT_EQ(PaintedAt(10, 5), clRed);

    gBackend->systemHighContrast = TThemeColors{};
    ChooseTheme();
    EXPECT_EQ(gBackend->themesShown, std::vector<TContrast>{TContrast::High});
    EXPECT_EQ(panel.look->face, clBlack) << "a white panel in the window colour";
    EXPECT_EQ(column.look->face, clBlack) << "a panel of the button face in the theme's";
    for (const TBevelFrame& frame : column.look->frames) {
        EXPECT_EQ(frame.light, clWhite);
        EXPECT_EQ(frame.dark, clWhite);
    }
    EXPECT_EQ(panel.font.Color, clWhite);
    EXPECT_EQ(panel.caption.font.Color, clWhite) << "the caption's lines in the text colour";
    EXPECT_EQ(form->Top1->CaptionLayout().font.Color, form->Top1->EffectiveFont().Color) << "as the model keeps it";
    EXPECT_EQ(PeerOf(form->Go).font.Color, clWhite);
    EXPECT_EQ(PeerOf(form.get()).color, clBlack);
    EXPECT_EQ(picture.background, clBlack);
    EXPECT_EQ(PaintedAt(10, 5), clYellow);
    EXPECT_EQ(PaintedAt(10, 20), clBlack);
    // The model keeps its own colours; only what is shown changes.
    EXPECT_EQ(form->Top1->Color(), clWhite);
    EXPECT_EQ(image->Canvas().Pixel(10, 5), clRed);

    gBackend->systemHighContrast.reset();
    ChooseTheme();
    EXPECT_EQ(*panel.look, normalLook);
    EXPECT_EQ(*column.look, normalColumn);
    EXPECT_EQ(panel.font, normalFont);
    EXPECT_EQ(panel.caption, form->Top1->CaptionLayout());
    EXPECT_EQ(PeerOf(form.get()).color, normalWindow);
    EXPECT_EQ(PaintedAt(10, 5), clRed);
    EXPECT_EQ(PaintedAt(10, 20), clWhite);
}

// A picture made while a theme is on is painted in it from its first call.
TEST_F(ThemeTest, APictureMadeInAThemeIsPaintedInItFromTheStart) {
    SetContrastAsked(TContrast::High);
    auto* late = new TImage(form->Left);
    late->SetParent(form->Top1);
    late->Canvas().Pen.Color = clBlue;
    late->Canvas().MoveTo(0, 3);
    late->Canvas().LineTo(20, 3);
    EXPECT_EQ(PixelToColor(late->Canvas().Bitmap().Row(3)[5]), 0xFFEB1A);
    EXPECT_EQ(PixelToColor(late->Canvas().Bitmap().Row(0)[5]), clBlack);
    EXPECT_EQ(PeerOf(late).background, clBlack);
}

}  // namespace
