// Clipping of lines: only the visible part of a line is walked, and it has
// the pixels the whole line would have there.
#include "raster_line.h"
#include "raster_sketch.h"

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
