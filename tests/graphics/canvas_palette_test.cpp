// The canvas painted through a palette: a new palette paints the same
// picture again in its colours, as a new scale does, and the palette keeps
// distinct colours distinct, so that the polygon fill's temporary outline
// still stops it.
#include "canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace {

// A dark theme's images of the lesson's colours.
const TPalette& DarkPalette() {
    static const TPalette palette({{clWhite, clBlack},
                                   {clBlack, clWhite},
                                   {clRed, clYellow},
                                   {clBlue, 0xFFEB1A},
                                   {clGray, 0x3FF23F}});
    return palette;
}

TColor At(const TBitmap& b, int32_t x, int32_t y) { return PixelToColor(b.Row(y)[x]); }

std::vector<TColor> Pixels(const TBitmap& b) {
    std::vector<TColor> pixels;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) pixels.push_back(At(b, x, y));
    return pixels;
}

// A square outlined in the fill's temporary colour and filled with a
// hatch up to it, crossed by a black line, then outlined in red: the
// polygon fill of the surface, on the canvas.
void DrawHatchedSquare(TCanvas& c) {
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(c.ClipRect());
    c.Pen.Color = clBlack;
    c.MoveTo(0, 20);
    c.LineTo(40, 20);
    const TColor outline = clRed ^ 3;
    c.Pen.Color = outline;
    c.MoveTo(4, 4);
    c.LineTo(36, 4);
    c.LineTo(36, 36);
    c.LineTo(4, 36);
    c.LineTo(4, 4);
    c.Brush.Color = clRed;
    c.Brush.Style = bsFDiagonal;
    c.FloodFill(20, 10, outline, fsBorder);
    c.Pen.Color = clRed;
    c.MoveTo(4, 4);
    c.LineTo(36, 4);
    c.LineTo(36, 36);
    c.LineTo(4, 36);
    c.LineTo(4, 4);
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(10, 24, "A");
}

TEST(Palette, MapsEachListedColourAndItsFillTwinOneToOne) {
    const TPalette& p = DarkPalette();
    const std::vector<TColor> lesson{clWhite, clBlack, clRed, clBlue, clGray};
    std::set<TColor> images;
    for (const TColor c : lesson) {
        for (const TColor twin : {c, c ^ 1, c ^ 2, c ^ 3}) {
            EXPECT_EQ(p.Unmap(p.Map(twin)), twin);
            images.insert(p.Map(twin));
        }
        EXPECT_EQ(p.Map(c ^ 3), p.Map(c) ^ 3);
    }
    EXPECT_EQ(images.size(), lesson.size() * 4);
    // Colours the palette moved onto are moved somewhere else, never onto
    // a listed colour's image.
    for (const TColor other : {clYellow, TColor{0xFFEB1A}, TColor{0x3FF23F}, clLime, clSilver}) {
        EXPECT_EQ(p.Unmap(p.Map(other)), other);
        EXPECT_EQ(images.count(p.Map(other)), 0u) << std::hex << other;
    }
    EXPECT_TRUE(TPalette().IsIdentity());
    EXPECT_EQ(TPalette().Map(clRed), clRed);
}

TEST(Palette, RefusesColoursThatWouldMeet) {
    EXPECT_THROW(TPalette({{clRed, clYellow}, {clBlue, clYellow ^ 1}}), std::invalid_argument);
    EXPECT_THROW(TPalette({{clRed, clYellow}, {clRed ^ 2, clLime}}), std::invalid_argument);
}

// Painted through a palette, the picture is the normal one with each pixel
// mapped, at every scale; back to the normal palette, it is the normal one.
TEST(CanvasPalette, ANewPalettePaintsTheSamePictureInItsColours) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        TCanvas normal(40, 40, scale), themed(40, 40, scale), first(40, 40, scale);
        DrawHatchedSquare(normal);
        DrawHatchedSquare(themed);
        themed.SetPalette(DarkPalette());
        first.SetPalette(DarkPalette());
        DrawHatchedSquare(first);
        const std::vector<TColor> plain = Pixels(normal.Bitmap()), repainted = Pixels(themed.Bitmap());
        ASSERT_EQ(plain.size(), repainted.size());
        for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(repainted[i], DarkPalette().Map(plain[i])) << i;
        EXPECT_EQ(Pixels(first.Bitmap()), repainted);
        // Read back as drawn.
        EXPECT_EQ(themed.Pixel(4, 20), clRed);
        EXPECT_EQ(themed.Pixel(1, 1), clWhite);
        themed.SetPalette(TPalette());
        EXPECT_EQ(Pixels(themed.Bitmap()), plain);
    }
}

// The fill still stops at the outline alone, over the crossing line, and
// no pixel of the temporary colour is left: every pixel is the image of a
// colour drawn.
TEST(CanvasPalette, TheFillStopsAtItsOutlineAndLeavesOnlyThePalettesColours) {
    TCanvas canvas(40, 40);
    canvas.SetPalette(DarkPalette());
    DrawHatchedSquare(canvas);
    const std::set<TColor> allowed{clBlack, clWhite, clYellow};
    int hatched = 0;
    for (const TColor c : Pixels(canvas.Bitmap())) {
        EXPECT_EQ(allowed.count(c), 1u) << std::hex << c;
        hatched += c == clYellow;
    }
    // The hatch's "\" stroke through the square's inside, below the black
    // line as above it.
    EXPECT_EQ(canvas.Pixel(10, 10), clRed);
    EXPECT_EQ(canvas.Pixel(30, 30), clRed);
    EXPECT_EQ(canvas.Pixel(2, 2), clWhite);
    EXPECT_GT(hatched, 4 * 32 + 40);
}

// A picture too long to keep call by call is mapped pixel by pixel.
TEST(CanvasPalette, APictureTooLongToKeepIsMappedNotLost) {
    TCanvas canvas(16, 16);
    canvas.Pen.Color = clRed;
    for (int i = 0; i < 70000; ++i) {
        canvas.MoveTo(0, 8);
        canvas.LineTo(16, 8);
    }
    canvas.SetPalette(DarkPalette());
    EXPECT_EQ(At(canvas.Bitmap(), 5, 8), clYellow);
    EXPECT_EQ(At(canvas.Bitmap(), 5, 7), clBlack);
    EXPECT_EQ(canvas.Pixel(5, 8), clRed);
    canvas.SetPalette(TPalette());
    EXPECT_EQ(At(canvas.Bitmap(), 5, 8), clRed);
    EXPECT_EQ(At(canvas.Bitmap(), 5, 7), clWhite);
}

}  // namespace
