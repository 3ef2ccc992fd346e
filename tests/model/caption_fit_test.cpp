// Captions that do not fit their panel: set smaller in whole pixels, and
// below the legible floor wrapped, as every backend then draws them.
#include "caption_fit.h"
#include "component_fixture.h"
#include "recording_backend.h"
#include "square_text.h"
#include "text_rasterizer.h"

#include <gtest/gtest.h>

namespace {

class CaptionFitTest : public ::testing::Test {
protected:
    void SetUp() override { SetTextRasterizer(&text); }
    void TearDown() override { SetTextRasterizer(nullptr); }

    static TFont Mincho24() {
        TFont f;
        f.Name = "ＭＳ Ｐ明朝";
        f.Size = 18;  // 24 pixels
        return f;
    }
    SquareText text;
};

TEST_F(CaptionFitTest, ACaptionIsSetAsLargeAsItsPanelAllows) {
    struct Case {
        const char* name;
        const char* caption;
        int32_t width;
        int32_t pixels;  // 0: the font as it is
        std::vector<std::string> lines;
    } cases[] = {
        {"fits exactly", "問題：長方形", 144, 0, {"問題：長方形"}},
        {"empty", "", 10, 0, {}},
        {"one pixel short", "問題：長方形", 143, 23, {"問題：長方形"}},
        {"down to the floor", "問題：長方形", 66, 11, {"問題：長方形"}},
        // Below the floor the caption wraps at a run of spaces in a line's
        // later half, and the spaces go.
        {"wraps at the spaces", "ＢＣ≧１の場合　　ＢＣ≦１の場合", 110, 11, {"ＢＣ≧１の場合", "ＢＣ≦１の場合"}},
        // Without spaces it breaks where the next character would not
        // fit, but a closing mark stays with the character before it.
        {"keeps a closing mark", "どちらが大きいでしょうか？", 132, 11, {"どちらが大きいでしょう", "か？"}},
        {"breaks before the overflow", "あいうえおかきくけこ", 44, 11, {"あいうえ", "おかきく", "けこ"}},
        // Leading spaces place a caption's text under a figure: they stay.
        {"keeps leading spaces", "\u3000\u3000ＢＣ≧１の場合\u3000ＢＣ≦１", 110, 11,
         {"\u3000\u3000ＢＣ≧１の場合", "ＢＣ≦１"}},
        // A room narrower than one character still shows every character.
        {"narrower than a character", "あい", 5, 11, {"あ", "い"}},
        // English breaks between words, at the last space that fits, even
        // early in the line; a word wider than the line is cut.
        {"English between words", "Which is larger, the area or the length?", 110, 11,
         {"Which is", "larger,", "the area", "or the", "length?"}},
        {"English at the last space that fits", "Hint: draw it", 77, 11, {"Hint:", "draw it"}},
        {"English keeps leading spaces", "\u3000\u3000Case BC \u2265 1 and more", 110, 11,
         {"\u3000\u3000Case BC", "\u2265 1 and", "more"}},
        {"an English word wider than the line", "Groundwork", 44, 11, {"Grou", "ndwo", "rk"}},
    };
    for (const Case& c : cases) {
        const TCaptionLayout layout = FitCaption(c.caption, Mincho24(), c.width);
        EXPECT_EQ(layout.font.PixelHeight(), c.pixels ? c.pixels : 24) << c.name;
        EXPECT_EQ(layout.font.Name, "ＭＳ Ｐ明朝") << c.name << ": the same face";
        EXPECT_EQ(layout.lines, c.lines) << c.name;
        if (!layout.lines.empty()) {
            EXPECT_EQ(layout.lineHeight, layout.font.PixelHeight() * 5 / 4) << c.name;
        }
        for (const std::string& line : layout.lines)
            EXPECT_LE(text.Width(layout.font, line), std::max(c.width, layout.font.PixelHeight())) << c.name;
    }
}

// The panel sets its caption anew whenever its width, font or caption
// changes, tells its peer, and a screen reader still gets the whole text.
TEST_F(CaptionFitTest, APanelFitsItsCaptionToItsWidth) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    form.LayOutWithoutWindow(737, 427);
    TPanel* panel = form.Top1;
    panel->SetFont(Mincho24());
    const std::string caption = "問題：長方形ＡＢＨＧと長方形ＥＢＣＦ、どちらの面積が大きいでしょうか？";  // 35
    panel->SetCaption(caption);
    // 624 pixels inside the panel's 1-pixel bevels: 35 characters take 595
    // at 17 pixels, 630 at 18.
    ASSERT_EQ(panel->ClientRect().Width(), 624);
    EXPECT_EQ(PeerOf(panel).caption.font.PixelHeight(), 17);
    EXPECT_EQ(PeerOf(panel).caption.lines, std::vector<std::string>{caption});
    EXPECT_EQ(PeerOf(panel).accessibleName, caption);

    form.LayOutWithoutWindow(1600, 1000);
    EXPECT_EQ(PeerOf(panel).caption.font.PixelHeight(), 24) << "wide enough again: the font's own size";

    form.LayOutWithoutWindow(400, 390);
    EXPECT_EQ(PeerOf(panel).caption.font.PixelHeight(), 11);
    EXPECT_EQ(PeerOf(panel).caption.lines.size(), 2u);
    EXPECT_EQ(PeerOf(panel).accessibleName, caption);
}

}  // namespace
