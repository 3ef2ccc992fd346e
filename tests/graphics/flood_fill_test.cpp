// Flood fill: which region is filled, and how the brush paints it.
#include "flood_fill.h"
#include "graphics/raster_sketch.h"

#include <gtest/gtest.h>

#include "bitmap.h"

#include <deque>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr TColor kNearWhite = 0xFEFFFF;

TEST(FloodFill, BorderFillIsHeldByAOnePixelDiagonalOutline) {
    TCanvas canvas(9, 9);
    DrawOutline(canvas, {TPoint{4, 0}, TPoint{8, 4}, TPoint{4, 8}, TPoint{0, 4}});
    canvas.Brush.Color = clRed;
    canvas.FloodFill(4, 4, clBlack, fsBorder);
    EXPECT_EQ(Sketch(canvas),
              "....#....\n"
              "...#r#...\n"
              "..#rrr#..\n"
              ".#rrrrr#.\n"
              "#rrrrrrr#\n"
              ".#rrrrr#.\n"
              "..#rrr#..\n"
              "...#r#...\n"
              "....#....\n");
}

TEST(FloodFill, SurfaceModeFillsOnlyTheGivenColourAndBorderModeUpToIt) {
    struct ModeCase {
        const char* name;
        TColor color;
        TFillStyle style;
        const char* row;
    };
    // Every row: white, white, white, near-white, white, white, black, white.
    const ModeCase cases[] = {
        {"surface: stops at a colour one step from white", clWhite, fsSurface, "bbb?..#.\n"},
        {"border: fills over other colours up to black", clBlack, fsBorder, "bbbbbb#.\n"},
        {"border: stops at the near-white column", kNearWhite, fsBorder, "bbb?..#.\n"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCanvas canvas(8, 3);
        for (int32_t y = 0; y < 3; ++y) {
            canvas.SetPixel(3, y, kNearWhite);
            canvas.SetPixel(6, y, clBlack);
        }
        canvas.Brush.Color = clBlue;
        canvas.FloodFill(1, 1, c.color, c.style);
        EXPECT_EQ(Sketch(canvas), std::string(c.row) + c.row + c.row);
    }
}

TEST(FloodFill, HatchesPaintOnlyTheirLines) {
    struct HatchCase {
        TBrushStyle style;
        const char* sketch;
    };
    const HatchCase cases[] = {
        {bsFDiagonal,  // "\"
         "r.......r.\n"
         ".r.......r\n"
         "..r.......\n"},
        {bsBDiagonal,  // "/"
         ".......r..\n"
         "......r...\n"
         ".....r....\n"},
    };
    for (const HatchCase& c : cases) {
        SCOPED_TRACE(c.style);
        TCanvas canvas(10, 3);
        canvas.Brush.Color = clRed;
        canvas.Brush.Style = c.style;
        canvas.FloodFill(4, 1, clWhite, fsSurface);
        EXPECT_EQ(Sketch(canvas), c.sketch);
    }
}

TEST(FloodFill, HatchIsAnchoredAtTheBitmapOrigin) {
    // A box whose inside starts at (4, 6), off the 8-pixel grid; the hatch
    // inside lines up with the bitmap's corner, not with the box.
    struct AnchorCase {
        TBrushStyle style;
        bool (*onLine)(int32_t x, int32_t y);
    };
    const AnchorCase cases[] = {
        {bsFDiagonal, [](int32_t x, int32_t y) { return (x - y) % 8 == 0; }},
        {bsBDiagonal, [](int32_t x, int32_t y) { return (x + y) % 8 == 7; }},
    };
    const TRect box{3, 5, 22, 19};  // outline on its edges
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.style);
        TCanvas canvas(24, 24);
        DrawOutline(canvas, {TPoint{box.Left, box.Top}, TPoint{box.Right - 1, box.Top},
                             TPoint{box.Right - 1, box.Bottom - 1}, TPoint{box.Left, box.Bottom - 1}});
        canvas.Brush.Color = clRed;
        canvas.Brush.Style = c.style;
        canvas.FloodFill(10, 10, clBlack, fsBorder);
        for (int32_t y = 0; y < 24; ++y) {
            for (int32_t x = 0; x < 24; ++x) {
                const bool inside = x > box.Left && x < box.Right - 1 && y > box.Top && y < box.Bottom - 1;
                const bool outline = !inside && x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                const TColor expected = outline ? clBlack : inside && c.onLine(x, y) ? clRed : clWhite;
                EXPECT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

// The painted colour may be the one the fill matches, or the border colour
// itself; the region is still the one the pixels had before the fill.
TEST(FloodFill, PaintingTheMatchedOrBorderColourNeitherLoopsNorCutsTheRegion) {
    {
        SCOPED_TRACE("surface mode, hatch in the matched colour");
        TCanvas canvas(16, 16);
        canvas.Brush.Style = bsFDiagonal;  // white, like the surface
        canvas.FloodFill(5, 5, clWhite, fsSurface);
        EXPECT_EQ(CountPixels(canvas, clWhite), 16 * 16);
    }
    {
        SCOPED_TRACE("surface mode, solid in the matched colour");
        TCanvas canvas(16, 16);
        canvas.FloodFill(5, 5, clWhite, fsSurface);
        EXPECT_EQ(CountPixels(canvas, clWhite), 16 * 16);
    }
    {
        SCOPED_TRACE("border mode, hatch lines in the border colour");
        // Painted red "\" lines would wall the fill into one strip if they
        // counted as border while the fill runs.
        TCanvas canvas(16, 16);
        canvas.Brush.Color = clRed;
        canvas.Brush.Style = bsFDiagonal;
        canvas.FloodFill(3, 12, clRed, fsBorder);
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 16; ++x)
                EXPECT_EQ(canvas.Pixel(x, y), (x - y) % 8 == 0 ? clRed : clWhite) << x << "," << y;
    }
}

TEST(FloodFill, SeedsThatCannotStartFillNothing) {
    struct SeedCase {
        const char* name;
        TPoint seed;
        TColor color;
        TFillStyle style;
    };
    const int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const SeedCase cases[] = {
        {"left of the bitmap", {-1, 3}, clWhite, fsSurface},
        {"above the bitmap", {3, -1}, clBlack, fsBorder},
        {"right of the bitmap", {8, 3}, clWhite, fsSurface},
        {"below the bitmap", {3, 8}, clBlack, fsBorder},
        {"far outside", {kMin, kMax}, clBlack, fsBorder},
        {"border mode on the border colour", {2, 2}, clBlack, fsBorder},
        {"surface mode on another colour", {2, 2}, clWhite, fsSurface},
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCanvas canvas(8, 8);
        canvas.SetPixel(2, 2, clBlack);
        int changes = 0;
        canvas.OnChange = [&](const TRect&) { ++changes; };
        canvas.Brush.Color = clRed;
        canvas.FloodFill(c.seed.X, c.seed.Y, c.color, c.style);
        EXPECT_EQ(CountPixels(canvas, clRed), 0);
        EXPECT_EQ(changes, 0);
    }
}

TEST(FloodFill, ClearBrushPaintsNothing) {
    TCanvas canvas(8, 8);
    int changes = 0;
    canvas.OnChange = [&](const TRect&) { ++changes; };
    canvas.Brush.Color = clRed;
    canvas.Brush.Style = bsClear;
    canvas.FloodFill(3, 3, clBlack, fsBorder);
    EXPECT_EQ(CountPixels(canvas, clWhite), 64);
    EXPECT_EQ(changes, 0);
}

TEST(FloodFill, ReportsTheRegionsBoundingRectangle) {
    //  ..........
    //  .#####....
    //  .#...#....     the inside: x 2..4, y 2..3
    //  .#...#....
    //  .#####....
    TCanvas canvas(10, 6);
    DrawOutline(canvas, {TPoint{1, 1}, TPoint{5, 1}, TPoint{5, 4}, TPoint{1, 4}});
    std::vector<TRect> changes;
    canvas.OnChange = [&](const TRect& r) { changes.push_back(r); };
    canvas.Brush.Color = clRed;
    canvas.FloodFill(3, 2, clBlack, fsBorder);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (TRect{2, 2, 5, 4}));
}

// --- The region against a plain pixel-by-pixel search on random mazes. ---

class FloodVisitMaze : public ::testing::Test {
protected:
    static constexpr int32_t kWidth = 161, kHeight = 47;
    static constexpr unsigned kMazes = 16;
    static constexpr uint32_t kWall = 0xFF000000u, kOpen = 0xFFFFFFFFu, kOther = 0xFF808080u;

    // Walls with the given density, near the point where open areas stop
    // reaching across, so regions have many arms and holes. One in ten other
    // pixels is gray, so that surface mode and border mode differ. From
    // maze 13 on, walls and gray are sparse, for long runs.
    void MakeMaze(unsigned seed) {
        const bool sparse = seed > 12;
        const int wallPercent = sparse ? static_cast<int>(seed) - 10 : 20 + static_cast<int>(seed) * 3 / 2;
        const int grayEvery = sparse ? 50 : 10;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> percent(0, 999);
        image_ = TBitmap(kWidth, kHeight, kOpen);
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                const int p = percent(random);
                image_.Row(y)[x] = p < wallPercent * 10 ? kWall : p % grayEvery == 0 ? kOther : kOpen;
            }
        }
    }

    bool Matches(uint32_t pixel, uint32_t color, TFillStyle style) const {
        return style == fsSurface ? pixel == color : pixel != color;
    }

    // Breadth-first search through the four neighbours.
    std::vector<bool> Reference(TPoint seed, uint32_t color, TFillStyle style) const {
        std::vector<bool> region(kWidth * kHeight, false);
        if (!Matches(image_.Row(seed.Y)[seed.X], color, style)) return region;
        std::deque<TPoint> queue{seed};
        region[seed.Y * kWidth + seed.X] = true;
        while (!queue.empty()) {
            const TPoint p = queue.front();
            queue.pop_front();
            const TPoint next[] = {{p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}};
            for (const TPoint& q : next) {
                if (q.X < 0 || q.Y < 0 || q.X >= kWidth || q.Y >= kHeight) continue;
                if (region[q.Y * kWidth + q.X] || !Matches(image_.Row(q.Y)[q.X], color, style)) continue;
                region[q.Y * kWidth + q.X] = true;
                queue.push_back(q);
            }
        }
        return region;
    }

    TBitmap image_{kWidth, kHeight, kOpen};
};

TEST_F(FloodVisitMaze, VisitsEachPixelOfTheReferenceRegionOnce) {
    struct MazeCase {
        uint32_t color;
        TFillStyle style;
        // What the visitor paints over each run: nothing, so that reported
        // pixels still match, or a colour that walls them off, as a fill in
        // the border colour would. Neither may change the region.
        bool repaint;
        uint32_t paint;
    };
    const MazeCase cases[] = {
        {kOpen, fsSurface, false, 0},
        {kOpen, fsSurface, true, kOther},
        {kWall, fsBorder, false, 0},
        {kWall, fsBorder, true, kWall},
    };
    int nonTrivial = 0;
    for (unsigned seed = 1; seed <= kMazes; ++seed) {
        for (const MazeCase& c : cases) {
            MakeMaze(seed);
            const TPoint start{static_cast<int32_t>(seed * 7 % kWidth), static_cast<int32_t>(seed * 11 % kHeight)};
            SCOPED_TRACE(testing::Message() << "maze " << seed << " mode " << c.style << " repaint " << c.repaint);
            const std::vector<bool> expected = Reference(start, c.color, c.style);
            std::vector<int> visits(kWidth * kHeight, 0);
            FloodVisit(image_, start, c.color, c.style, [&](int32_t y, int32_t left, int32_t end) {
                for (int32_t x = left; x < end; ++x) {
                    ++visits[y * kWidth + x];
                    if (c.repaint) image_.Row(y)[x] = c.paint;
                }
            });
            int count = 0;
            for (int32_t i = 0; i < kWidth * kHeight; ++i) {
                EXPECT_EQ(visits[i], expected[i] ? 1 : 0) << "at " << i % kWidth << "," << i / kWidth;
                count += visits[i];
            }
            nonTrivial += count > 100;
        }
    }
    EXPECT_GT(nonTrivial, 20);  // the mazes do have sizeable regions
}

// Painting runs while they are found must give the same region, whatever
// the brush paints: a colour the fill matches, the border colour, or a hatch.
TEST_F(FloodVisitMaze, BrushPaintsExactlyTheReferenceRegion) {
    struct BrushCase {
        uint32_t color;
        TFillStyle style;
        TBrushPaint brush;
    };
    const uint32_t kBlue = 0xFF0000FFu;
    const BrushCase cases[] = {
        {kOpen, fsSurface, {kBlue, bsSolid, {}}},
        {kOpen, fsSurface, {kOpen, bsSolid, {}}},
        {kOpen, fsSurface, {kBlue, bsFDiagonal, {}}},
        {kWall, fsBorder, {kBlue, bsSolid, {}}},
        {kWall, fsBorder, {kWall, bsSolid, {}}},
        {kWall, fsBorder, {kWall, bsBDiagonal, {}}},
        {kWall, fsBorder, {kOther, bsFDiagonal, {}}},
        // Hatches drawn at device scales 1.5 and 1.25 and 3.
        {kOpen, fsSurface, {kBlue, bsFDiagonal, {12, 2}}},
        {kWall, fsBorder, {kOther, bsBDiagonal, {10, 1}}},
        {kWall, fsBorder, {kOther, bsFDiagonal, {24, 3}}},
    };
    for (unsigned seed = 1; seed <= kMazes; ++seed) {
        for (const BrushCase& c : cases) {
            MakeMaze(seed);
            const TBitmap before = image_;
            const TPoint start{static_cast<int32_t>(seed * 5 % kWidth), static_cast<int32_t>(seed * 13 % kHeight)};
            SCOPED_TRACE(testing::Message() << "maze " << seed << " mode " << c.style << " brush " << c.brush.style
                                            << " " << std::hex << c.brush.pixel);
            const std::vector<bool> region = Reference(start, c.color, c.style);
            FloodFillWithBrush(image_, start, c.color, c.style, c.brush);
            int wrong = 0;
            for (int32_t y = 0; y < kHeight; ++y) {
                for (int32_t x = 0; x < kWidth; ++x) {
                    const bool painted = region[y * kWidth + x] && BrushPaintsPixel(c.brush.style, x, y, c.brush.hatch);
                    wrong += image_.Row(y)[x] != (painted ? c.brush.pixel : before.Row(y)[x]);
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
