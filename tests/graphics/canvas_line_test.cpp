// Lines on the canvas: pixels of MoveTo/LineTo paths, pen widths and styles.
#include "graphics/raster_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

struct LineCase {
    const char* name;
    TPoint to;  // from (5, 5)
};

const LineCase kDirections[] = {
    {"right", {9, 5}},         {"left", {1, 5}},          {"down", {5, 9}},        {"up", {5, 1}},
    {"shallow down right", {9, 7}}, {"steep down right", {7, 9}}, {"shallow up left", {1, 3}},
    {"steep up left", {3, 1}}, {"diagonal up right", {9, 1}}, {"diagonal down left", {1, 9}},
};

TEST(CanvasLine, PaintsFromTheStartAndLeavesTheEndPixel) {
    for (const LineCase& c : kDirections) {
        SCOPED_TRACE(c.name);
        TCanvas canvas(11, 11);
        canvas.MoveTo(5, 5);
        canvas.LineTo(c.to.X, c.to.Y);
        EXPECT_EQ(canvas.Pixel(5, 5), clBlack);
        EXPECT_EQ(canvas.Pixel(c.to.X, c.to.Y), clWhite);
        // One pixel per step along the longer axis.
        EXPECT_EQ(CountPixels(canvas, clBlack), std::max(std::abs(c.to.X - 5), std::abs(c.to.Y - 5)));
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
}

TEST(CanvasLine, ShallowLineTakesTheNearestPixelOfEachColumn) {
    // y = x / 3 from (0, 0) to (6, 2); (6, 2) itself stays white.
    TCanvas canvas(7, 3);
    canvas.MoveTo(0, 0);
    canvas.LineTo(6, 2);
    EXPECT_EQ(Sketch(canvas),
              "##.....\n"
              "..###..\n"
              ".....#.\n");
}

TEST(CanvasLine, ZeroLengthLinePaintsNothing) {
    TCanvas canvas(4, 4);
    canvas.MoveTo(2, 2);
    canvas.LineTo(2, 2);
    EXPECT_EQ(CountPixels(canvas, clBlack), 0);
}

TEST(CanvasLine, OutlineDrawnFromTheLastPointIsClosed) {
    // Every corner is painted by the line that leaves it.
    TCanvas canvas(10, 10);
    DrawOutline(canvas, {TPoint{1, 1}, TPoint{8, 1}, TPoint{1, 8}});
    EXPECT_EQ(Sketch(canvas),
              "..........\n"
              ".########.\n"
              ".#.....#..\n"
              ".#....#...\n"
              ".#...#....\n"
              ".#..#.....\n"
              ".#.#......\n"
              ".##.......\n"
              ".#........\n"
              "..........\n");
}

TEST(CanvasLine, PenWidthGrowsAroundThePath) {
    struct WidthCase {
        int32_t width;
        const char* sketch;
    };
    const WidthCase cases[] = {
        {1,
         "........\n"
         "........\n"
         "........\n"
         ".#####..\n"
         "........\n"
         "........\n"},
        {2,
         "........\n"
         "........\n"
         "........\n"
         ".######.\n"
         ".######.\n"
         "........\n"},
        {3,
         "........\n"
         "........\n"
         "#######.\n"
         "#######.\n"
         "#######.\n"
         "........\n"},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.width);
        TCanvas canvas(8, 6);
        canvas.Pen.Width = c.width;
        canvas.MoveTo(1, 3);
        canvas.LineTo(6, 3);
        EXPECT_EQ(Sketch(canvas), c.sketch);
    }
}

// The polygon fill draws its outline in a temporary colour and then again
// in the pen colour; no pixel of the first drawing may survive the second.
TEST(CanvasLine, SameOutlineTwicePaintsTheSamePixels) {
    const TPoint triangle[] = {{3, 2}, {27, 9}, {8, 26}};
    const TPoint thin[] = {{2, 20}, {28, 17}, {29, 18}};
    const TColor temporary = clRed ^ 3;
    for (int32_t width = 1; width <= 3; ++width) {
        SCOPED_TRACE(width);
        TCanvas canvas(32, 32);
        canvas.Pen.Width = width;
        canvas.Pen.Color = temporary;
        DrawOutline(canvas, triangle);
        DrawOutline(canvas, thin);
        std::string first = Sketch(canvas);
        std::replace(first.begin(), first.end(), '?', 'r');
        canvas.Pen.Color = clRed;
        DrawOutline(canvas, triangle);
        DrawOutline(canvas, thin);
        EXPECT_EQ(Sketch(canvas), first);
        EXPECT_EQ(CountPixels(canvas, temporary), 0);
    }
}

TEST(CanvasLine, DottedPenPaintsEveryOtherPixelFromTheStart) {
    TCanvas canvas(10, 2);
    canvas.Pen.Style = psDot;
    canvas.MoveTo(0, 0);
    canvas.LineTo(9, 0);
    canvas.MoveTo(9, 1);
    canvas.LineTo(0, 1);
    EXPECT_EQ(Sketch(canvas),
              "#.#.#.#.#.\n"
              ".#.#.#.#.#\n");
}

TEST(CanvasLine, ClearPenMovesWithoutPainting) {
    TCanvas canvas(6, 6);
    int changes = 0;
    canvas.OnChange = [&](const TRect&) { ++changes; };
    canvas.Pen.Style = psClear;
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    EXPECT_EQ(CountPixels(canvas, clWhite), 36);
    EXPECT_EQ(canvas.PenPos(), Point(5, 5));
    EXPECT_EQ(changes, 0);
}

TEST(CanvasLine, ReportsThePaintedRectangle) {
    TCanvas canvas(20, 20);
    std::vector<TRect> changes;
    canvas.OnChange = [&](const TRect& r) { changes.push_back(r); };
    canvas.Pen.Width = 3;
    canvas.MoveTo(4, 5);
    canvas.LineTo(10, 8);  // path x 4..9, y 5..8, grown by one on every side
    canvas.MoveTo(-5, 2);
    canvas.LineTo(3, -9);  // wholly outside
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (TRect{3, 4, 11, 10}));
}

}  // namespace
