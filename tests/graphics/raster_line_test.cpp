// Clipping of lines: only the visible part of a line is walked, and it has
// the pixels the whole line would have there.
#include "raster_line.h"
#include "graphics/raster_sketch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

struct ClipCase {
    const char* name;
    TPoint from, to;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::vector<TPoint> Inside(const std::vector<TPoint>& path, const TRect& window) {
    std::vector<TPoint> inside;
    for (const TPoint& p : path)
        if (p.X >= window.Left && p.X < window.Right && p.Y >= window.Top && p.Y < window.Bottom) inside.push_back(p);
    return inside;
}

TEST(LinePath, ClippedPathIsThePartOfTheWholePathInTheWindow) {
    const ClipCase cases[] = {
        {"shallow through", {-1000, -333}, {1000, 345}},
        {"steep through", {7, -5000}, {9, 5000}},
        {"falling, both ends far", {-3001, 2000}, {3000, -1999}},
        {"starts inside", {5, 5}, {-2997, 1003}},
        {"ends inside", {2500, -2499}, {10, 6}},
        {"exact diagonal", {-100, -100}, {100, 100}},
        {"passes beside", {-100, 40}, {100, 30}},
    };
    const TRect window{0, 0, 16, 16};
    const TRect everything{-10000, -10000, 10000, 10000};
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinePath(c.from, c.to, window), Inside(LinePath(c.from, c.to, everything), window));
    }
}

// Far beyond what can be walked step by step, each visible pixel must still
// be the nearest one to the true line along the shorter axis.
TEST(LinePath, LinesAcrossTwoToThe24AreExact) {
    const int32_t far = 1 << 24;
    const ClipCase cases[] = {
        {"shallow", {-far, -far / 3}, {far, far / 3 + 7}},
        {"steep", {-far / 5 + 3, far}, {far / 5, -far}},
        {"diagonal-ish", {far, far - 1}, {-far + 1, -far}},
        {"from inside", {12, 40}, {-far, -far + 11}},
    };
    const TRect window{0, 0, 64, 64};
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TPoint> path = LinePath(c.from, c.to, window);
        ASSERT_FALSE(path.empty());
        const int64_t dx = int64_t{c.to.X} - c.from.X, dy = int64_t{c.to.Y} - c.from.Y;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const int64_t n = xMajor ? dx : dy, m = xMajor ? dy : dx;
        for (size_t k = 0; k < path.size(); ++k) {
            const int64_t along = xMajor ? path[k].X - int64_t{c.from.X} : path[k].Y - int64_t{c.from.Y};
            const int64_t across = xMajor ? path[k].Y - int64_t{c.from.Y} : path[k].X - int64_t{c.from.X};
            // |across - along * m / n| <= 1/2, in integers.
            EXPECT_LE(std::llabs(2 * across * n - 2 * along * m), std::llabs(n)) << "pixel " << k;
            if (k > 0) {
                const TPoint step{path[k].X - path[k - 1].X, path[k].Y - path[k - 1].Y};
                EXPECT_EQ(std::abs(xMajor ? step.X : step.Y), 1) << "pixel " << k;
                EXPECT_LE(std::abs(xMajor ? step.Y : step.X), 1) << "pixel " << k;
            }
        }
    }
}

TEST(CanvasLine, HugeCoordinatesPaintOnlyTheVisiblePart) {
    TCanvas canvas(64, 64);
    canvas.MoveTo(kMin, kMin);
    canvas.LineTo(kMax, kMax);
    // The main diagonal, give or take a pixel.
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (canvas.Pixel(x, y) == clBlack) {
                EXPECT_LE(std::abs(x - y), 1) << x << "," << y;
            }
    EXPECT_GE(CountPixels(canvas, clBlack), 64);

    // Axis-parallel lines stay exact whatever their length.
    TCanvas column(8, 8);
    column.Pen.Width = 3;
    column.MoveTo(3, kMax);
    column.LineTo(3, kMin);
    column.MoveTo(kMin, kMin);
    column.LineTo(kMax, kMin);
    EXPECT_EQ(Sketch(column),
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "..###...\n"
              "..###...\n");
}

TEST(CanvasLine, HugeLinesOutsideTheBitmapChangeNothing) {
    TCanvas canvas(16, 16);
    int changes = 0;
    canvas.OnChange = [&](const TRect&) { ++changes; };
    const ClipCase cases[] = {
        {"left of it", {-5, kMin}, {-2, kMax}},
        {"below it", {kMin, 100}, {kMax, kMax}},
        {"beside a corner", {kMin, kMax - 40}, {kMax - 40, kMin}},
        {"up to the corner", {kMin, kMin + 1}, {-1, 0}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.MoveTo(c.from.X, c.from.Y);
        canvas.LineTo(c.to.X, c.to.Y);
    }
    EXPECT_EQ(CountPixels(canvas, clWhite), 16 * 16);
    EXPECT_EQ(changes, 0);
}

}  // namespace

// A wide pen paints, around each path pixel it paints, the square of its
// width: the pixels must be the union of those squares, whichever way the
// line runs and whatever steps the pen style leaves out.
TEST(WideLine, PaintsTheUnionOfThePensSquares) {
    struct Case {
        const char* name;
        TPoint from, to;
    };
    const Case cases[] = {
        {"shallow right and down", {3, 5}, {40, 17}},
        {"steep left and up", {30, 40}, {24, 2}},
        {"horizontal", {2, 20}, {45, 20}},
        {"vertical upwards", {20, 44}, {20, 1}},
        {"diagonal", {0, 0}, {47, 47}},
        {"partly outside", {-20, 30}, {60, 10}},
    };
    const uint32_t kInk = 0xFF0000FFu, kPaper = 0xFFFFFFFFu;
    for (const Case& c : cases) {
        for (int32_t width : {2, 3, 5, 8, 17}) {
            for (TPenStyle style : {psSolid, psDot, psDash}) {
                SCOPED_TRACE(testing::Message() << c.name << ", width " << width << ", style " << style);
                TBitmap drawn(48, 48, kPaper), squares(48, 48, kPaper);
                DrawLine(drawn, c.from, c.to, TLinePen{kInk, width, style});
                // The squares one by one, around the painted steps of the path.
                const int32_t before = (width - 1) / 2, after = width - 1 - before;
                const std::vector<TPoint> path = LinePath(c.from, c.to, TRect{-100, -100, 200, 200});
                for (size_t i = 0; i < path.size(); ++i) {
                    const bool paints = style == psSolid || (style == psDot ? i % 2 == 0 : i % 24 < 18);
                    if (!paints) continue;
                    for (int32_t y = path[i].Y - before; y <= path[i].Y + after; ++y)
                        for (int32_t x = path[i].X - before; x <= path[i].X + after; ++x)
                            if (squares.Contains(x, y)) squares.Row(y)[x] = kInk;
                }
                EXPECT_TRUE(drawn == squares);
            }
        }
    }
}

// A wide pen costs what it paints: the widest pen over thousands of short
// lines ends at once (it took seconds when every step painted its square),
// and a wider one is drawn as wide as that.
TEST(WideLine, ManyShortLinesWithTheWidestPenPaintTheirBand) {
    TBitmap bitmap(320, 240, 0xFFFFFFFFu);
    for (int i = 0; i < 3000; ++i)
        DrawLine(bitmap, {160, i % 2 ? 129 : 82}, {160, i % 2 ? 82 : 129}, TLinePen{0xFF000000u, 1 << 30, psSolid});
    const int32_t before = (kMaxLineWidth - 1) / 2, after = kMaxLineWidth - 1 - before;
    EXPECT_EQ(bitmap.Row(120)[160 - before - 1], 0xFFFFFFFFu);
    EXPECT_EQ(bitmap.Row(120)[160 - before], 0xFF000000u);
    EXPECT_EQ(bitmap.Row(120)[160 + after], 0xFF000000u);
    EXPECT_EQ(bitmap.Row(120)[160 + after + 1], 0xFFFFFFFFu);
}
