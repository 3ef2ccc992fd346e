// Text on the canvas: point sizes, the text cell and its background, and
// crisp glyphs in exactly the font colour.
#include "font_faces.h"
#include "graphics/raster_sketch.h"
#include "qt_convert.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <limits>
#include <set>

namespace {

TEST(FontPixelHeight, CountsPointsAt96PixelsPerInch) {
    struct SizeCase {
        int32_t points;
        int32_t pixels;
    };
    // points * 4 / 3, to the nearest pixel.
    const SizeCase cases[] = {{12, 16}, {14, 19}, {8, 11}, {9, 12}, {10, 13}, {11, 15},
                              {1, 1},   {2, 3},   {0, 0},  {-12, -16}, {-14, -19}};
    for (const SizeCase& c : cases) {
        TFont font;
        font.Size = c.points;
        EXPECT_EQ(font.PixelHeight(), c.pixels) << c.points << " pt";
    }
}

class CanvasText : public ::testing::Test {
protected:
    static constexpr TColor kBackground = 0x00C0A0;

    CanvasText() : canvas_(120, 40) {
        canvas_.Brush.Color = kBackground;
        canvas_.FillRect(canvas_.ClipRect());
        canvas_.Font.Size = 12;
        canvas_.Font.Style = fsBold;
        canvas_.Font.Color = clBlue;
    }

    // The colours found in the rectangle.
    std::set<TColor> ColorsIn(const TRect& r) const {
        std::set<TColor> colors;
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            for (int32_t x = r.Left; x < r.Right; ++x) colors.insert(canvas_.Pixel(x, y));
        return colors;
    }

    TRect CellAt(int32_t x, int32_t y, const std::string& text) const {
        return TRect{x, y, x + canvas_.TextWidth(text), y + canvas_.TextHeight(text)};
    }

    TCanvas canvas_;
};

TEST_F(CanvasText, MeasuresWithTheCurrentFont) {
    const int32_t height12 = canvas_.TextHeight("A");
    EXPECT_GE(height12, 16);
    EXPECT_EQ(canvas_.TextHeight("Ag"), height12);  // a line height, whatever the text
    EXPECT_EQ(canvas_.TextWidth(""), 0);
    EXPECT_GT(canvas_.TextWidth("AB"), canvas_.TextWidth("A"));
    canvas_.Font.Size = 14;
    EXPECT_GT(canvas_.TextHeight("A"), height12);
    // Absurd sizes, where a font engine's own metrics overflow, still
    // measure as no less than nothing.
    for (int32_t points : {46341, 1000000, std::numeric_limits<int32_t>::max()}) {
        canvas_.Font.Size = points;
        EXPECT_GE(canvas_.TextHeight("a"), 0) << points;
        EXPECT_GE(canvas_.TextWidth("a"), 0) << points;
    }
}

// Text is measured in the font the controls show it in and drawn crisp: the
// measures must be the crisp glyphs' too, in every face the forms ask for,
// or a canvas's text would reach beyond the cell it was measured for.
TEST(CanvasTextMeasures, AreTheCrispGlyphsMeasures) {
    const char* const texts[] = {
        "Agx 12",
        "\xE5\x95\x8F\xE9\xA1\x8C\xEF\xBC\x9A\xE3\x80\x80"
        "ABHG",  // 問題：　ABHG
        "Which rectangle is larger?",
    };
    for (const TFaceSubstitute& face : FaceSubstitutes()) {
        for (int32_t pixels : {11, 12, 16, 24}) {
            for (TFontStyles style : {TFontStyles(), TFontStyles(fsBold)}) {
                TCanvas canvas(8, 8);
                canvas.Font.Name = face.named;
                canvas.Font.Pixels = pixels;
                canvas.Font.Style = style;
                const QFontMetrics crisp(ToQFont(canvas.Font, TTextSmoothing::Crisp));
                SCOPED_TRACE(face.named + " " + std::to_string(pixels) + (style.Empty() ? "" : " bold"));
                EXPECT_EQ(canvas.TextHeight("A"), crisp.height());
                for (const char* text : texts) EXPECT_EQ(canvas.TextWidth(text), crisp.horizontalAdvance(text)) << text;
            }
        }
    }
}

TEST_F(CanvasText, SolidBrushPaintsTheWholeCellFirst) {
    canvas_.Brush.Color = clWhite;
    const TRect cell = CellAt(10, 8, "AB");
    canvas_.TextOut(10, 8, "AB");
    EXPECT_EQ(ColorsIn(cell), (std::set<TColor>{clWhite, clBlue}));
    // The cell's corners are background, not ink.
    EXPECT_EQ(canvas_.Pixel(cell.Left, cell.Top), clWhite);
    EXPECT_EQ(canvas_.Pixel(cell.Right - 1, cell.Bottom - 1), clWhite);
    // Nothing beyond the cell.
    EXPECT_EQ(ColorsIn({0, 0, 120, cell.Top}), std::set<TColor>{kBackground});
    EXPECT_EQ(ColorsIn({0, cell.Bottom, 120, 40}), std::set<TColor>{kBackground});
    EXPECT_EQ(ColorsIn({cell.Right, 0, 120, 40}), std::set<TColor>{kBackground});
}

TEST_F(CanvasText, OtherBrushesLeaveTheBackground) {
    const TBrushStyle styles[] = {bsClear, bsFDiagonal, bsBDiagonal};
    for (TBrushStyle style : styles) {
        SCOPED_TRACE(style);
        canvas_.Brush.Color = clWhite;
        canvas_.Brush.Style = style;
        canvas_.TextOut(10, 8, "AB");
        EXPECT_EQ(ColorsIn(canvas_.ClipRect()), (std::set<TColor>{kBackground, clBlue}));
    }
}

TEST_F(CanvasText, GlyphsHaveOnlyTheFontColour) {
    struct FontCase {
        int32_t size;
        TFontStyles style;
        const char* text;
    };
    const FontCase cases[] = {
        {12, TFontStyles(), "Agx 12"},
        {12, fsBold, "Agx 12"},
        {14, fsBold, "Q 3.5"},
        {14, TFontStyles(), "\xE9\x9D\xA2\xE7\xA9\x8D"},  // a Japanese word
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.text);
        canvas_.Brush.Style = bsSolid;
        canvas_.Brush.Color = kBackground;
        canvas_.FillRect(canvas_.ClipRect());
        canvas_.Brush.Style = bsClear;
        canvas_.Font.Size = c.size;
        canvas_.Font.Style = c.style;
        canvas_.TextOut(4, 4, c.text);
        EXPECT_EQ(ColorsIn(canvas_.ClipRect()), (std::set<TColor>{kBackground, clBlue}));
    }
}

TEST_F(CanvasText, SystemTextColourIsBlack) {
    canvas_.Font.Color = clWindowText;
    canvas_.Brush.Style = bsClear;
    canvas_.TextOut(4, 4, "H");
    EXPECT_EQ(ColorsIn(canvas_.ClipRect()), (std::set<TColor>{kBackground, clBlack}));
}

TEST_F(CanvasText, ReportsAChangeCoveringTheCell) {
    std::vector<TRect> changes;
    canvas_.OnChange = [&](const TRect& r) { changes.push_back(r); };
    const TRect cell = CellAt(30, 10, "Hi");
    canvas_.TextOut(30, 10, "Hi");
    canvas_.TextOut(-500, 10, "Hi");  // wholly outside
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_LE(changes[0].Left, cell.Left);
    EXPECT_LE(changes[0].Top, cell.Top);
    EXPECT_GE(changes[0].Right, cell.Right);
    EXPECT_GE(changes[0].Bottom, cell.Bottom);
}

}  // namespace
