// Grids and axes over huge index ranges: only the lines that can reach the
// bitmap are visited, yet the pixels, the pen position and the errors are
// those of drawing every line of the range one by one.

#include "surface_fixture.h"

#include "checked_math.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Every line of a range drawn one by one, as a plain loop does: the oracle
// the visiting of visible lines is held to.
void EveryLine(double bound1, double bound2, double step, const std::function<void(double)>& line) {
    auto index = [](double bound, double step) {
        if (step == 0.0) return checked::Trunc(checked::Div(bound, step));
        const double q = bound / step;
        if (std::isinf(q) && std::isfinite(bound)) throw EOverflow();
        return checked::Trunc(q);
    };
    const int32_t first = index(bound1, step), last = index(bound2, step);
    for (int64_t i = first; i <= last; ++i) line(static_cast<int32_t>(i) * step);
}

void GridOneByOne(TMyImage& s, double xMin, double xMax, double yMin, double yMax, double xStep,
                  double yStep) {
    EveryLine(xMin, xMax, xStep, [&](double x) { s.LineXY(x, yMin, x, yMax); });
    EveryLine(yMin, yMax, yStep, [&](double y) { s.LineXY(xMin, y, xMax, y); });
}

void AxesOneByOne(TMyImage& s, double xMin, double xMax, double yMin, double yMax, double xStep,
                  double yStep) {
    if (yMin <= 0 && yMax >= 0) {
        s.LineXY(xMin, 0, xMax, 0);
        EveryLine(xMin, xMax, xStep, [&](double x) { s.LineXY(x, -0.05, x, 0.05); });
    }
    if (xMin <= 0 && xMax >= 0) {
        s.LineXY(0, yMin, 0, yMax);
        EveryLine(yMin, yMax, yStep, [&](double y) { s.LineXY(-0.05, y, 0.05, y); });
    }
}

// Two surfaces of the same size and settings: one draws through the surface's
// operation, the other line by line.
class BoundedGridTest : public SurfaceTest {
protected:
    BoundedGridTest() {
        otherPanel.SetBevelOuter(bvNone);
        otherPanel.SetBounds(0, 0, 800, 600);
        other = new TMyImage(&otherPanel);
    }

    void BothSurfaces(const std::function<void(TMyImage&)>& set) {
        set(*image);
        set(*other);
    }

    TPanel otherPanel{nullptr};
    TMyImage* other = nullptr;
};

struct FamilyCase {
    const char* name;
    int32_t unit;
    TPoint origin;
    int32_t penWidth;
    TPenStyle penStyle;
    std::array<double, 6> range;  // XMin, XMax, YMin, YMax, XStep, YStep
};

TEST_F(BoundedGridTest, VisitingOnlyVisibleLinesPaintsWhatEveryLineWouldAndFailsAlike) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    const FamilyCase cases[] = {
        {"lesson grid", 40, {150, 150}, 1, psSolid, {-0.5, 6.5, -0.5, 6.5, 1, 1}},
        {"grid larger than the bitmap on every side", 40, {400, 300}, 1, psSolid,
         {-5000, 5000, -3000, 3000, 1, 1}},
        {"half the lines right of the bitmap", 60, {700, 300}, 1, psSolid, {-20, 20000, -2, 2, 1, 1}},
        {"origin far left, lines come in from the left", 3, {-50000, 300}, 2, psSolid,
         {0, 20000, -50, 50, 1, 1}},
        {"wide pen just outside the edge", 10, {-3, 610}, 3, psSolid, {-100, 100, -100, 1, 1, 1}},
        {"very wide pen reaches in from afar", 50, {-100, 700}, 300, psSolid, {-30, 30, -30, 30, 1, 1}},
        {"dotted lines", 7, {400, 300}, 1, psDot, {-500, 500, -500, 500, 1, 1}},
        {"many lines on one pixel column", 1, {400, 300}, 1, psSolid, {-3000, 3000, -3, 3, 0.01, 0.5}},
        {"unit zero: every line on the origin", 0, {400, 300}, 1, psSolid, {-50000, 50000, -50000, 50000, 1, 1}},
        {"negative unit mirrors the lines", -20, {400, 300}, 1, psSolid, {-1000, 1000, -1000, 1000, 1, 1}},
        {"negative steps run the other way", 20, {400, 300}, 1, psSolid, {-1000, 1000, -1000, 1000, -3, -2}},
        {"range error after the visible lines", 20000, {400, 300}, 1, psSolid, {0, 200000, 0, 1, 1, 1}},
        {"range error before any line", 20000, {400, 300}, 1, psSolid, {-200000, 10, 0, 1, 1, 1}},
        {"range error on a line's second end", 1, {0, 0}, 1, psSolid, {-3, 3, 0, kMax + 10, 1, 1}},
        {"range error in the horizontal lines", 20000, {400, 300}, 1, psSolid, {-2, 2, -200000, 3, 1, 1}},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Plain names rather than a structured binding, which lambdas below
        // capture.
        const double xMin = c.range[0], xMax = c.range[1], yMin = c.range[2], yMax = c.range[3];
        const double xStep = c.range[4], yStep = c.range[5];
        for (bool axes : {false, true}) {
            SCOPED_TRACE(axes ? "axes" : "grid");
            BothSurfaces([&](TMyImage& s) {
                s.Clear();
                s.SetUnit(c.unit);
                s.SetOrigin(c.origin.X, c.origin.Y);
                s.SetPenColor(clBlue);
                s.SetPenWidth(c.penWidth);
                s.SetPenStyle(c.penStyle);
                s.Canvas().MoveTo(-7, -7);
            });
            const std::string raised = Raised([&] {
                if (axes) image->DrawAxesStep(xMin, xMax, yMin, yMax, xStep, yStep);
                else image->DrawGridStep(xMin, xMax, yMin, yMax, xStep, yStep);
            });
            const std::string expected = Raised([&] {
                if (axes) AxesOneByOne(*other, xMin, xMax, yMin, yMax, xStep, yStep);
                else GridOneByOne(*other, xMin, xMax, yMin, yMax, xStep, yStep);
            });
            EXPECT_EQ(raised, expected);
            EXPECT_EQ(canvas().PenPos(), other->Canvas().PenPos());
            EXPECT_TRUE(canvas().Bitmap() == other->Canvas().Bitmap());
        }
    }
}

// Examples that once ran for seconds or minutes.
TEST_F(SurfaceTest, HugeGridRangesEndWithoutVisitingEveryIndex) {
    // Unit 60, origin (400, 300): the line at x = 35791388 is the first whose
    // pixel passes the Integer range. The lines before it have no length
    // (YMin = YMax) and paint nothing; the pen stays at the end of the last.
    EXPECT_EQ(Raised([&] { image->DrawGrid(0, 35791394.1, 0, 0); }), MessageOf<ERangeError>());
    EXPECT_EQ(canvas().PenPos(), Point(400 + 60 * 35791387, 300));
    EXPECT_EQ(canvas().Pixel(400, 300), clWhite);
    // Every line sits on the origin pixel and has no length: nothing to see.
    image->Clear();
    image->SetUnit(0);
    EXPECT_EQ(Raised([&] { image->DrawGrid(-2147483647, 2147483647, 0, 0); }), "");
    EXPECT_EQ(canvas().PenPos(), Point(400, 300));
    EXPECT_EQ(canvas().Pixel(400, 300), clWhite);
}

TEST(BoundedGrid, AnEmptyPanelGetsItsSinglePixelGridWithoutError) {
    TPanel panel{nullptr};
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 0, 0);
    auto* image = new TMyImage(&panel);
    EXPECT_EQ(Raised([&] { image->DrawGrid(0, 35791394.1, 0, 0); }), "");
    // The bitmap is one pixel at the origin; the horizontal line at y = 0
    // runs through it.
    EXPECT_EQ(image->Canvas().Pixel(0, 0), clBlack);
}

}  // namespace
