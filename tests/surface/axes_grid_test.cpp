// Axes with ticks and grids, checked as the sequence of lines the canvas
// received.

#include "surface_fixture.h"

#include <array>
#include <functional>
#include <optional>

namespace {

class AxesGridTest : public SurfaceTest {
protected:
    // Every line of these cases lies on the bitmap: lines that cannot reach
    // it are not drawn at all (bounded_grid_test.cpp).
    AxesGridTest() { image->SetOrigin(300, 500); }

    Segment Line(double x1, double y1, double x2, double y2) const {
        return {Pixel(x1, y1), Pixel(x2, y2)};
    }

    // The x axis with its ticks, then the y axis with its ticks.
    std::vector<Segment> Axes(double xMin, double xMax, double yMin, double yMax, bool xAxis,
                              const std::vector<double>& xTicks, bool yAxis,
                              const std::vector<double>& yTicks) const {
        std::vector<Segment> out;
        if (xAxis) {
            out.push_back(Line(xMin, 0, xMax, 0));
            for (double x : xTicks) out.push_back(Line(x, -0.05, x, 0.05));
        }
        if (yAxis) {
            out.push_back(Line(0, yMin, 0, yMax));
            for (double y : yTicks) out.push_back(Line(-0.05, y, 0.05, y));
        }
        return out;
    }

    // All vertical lines, then all horizontal ones.
    std::vector<Segment> Grid(double xMin, double xMax, double yMin, double yMax,
                              const std::vector<double>& xs, const std::vector<double>& ys) const {
        std::vector<Segment> out;
        for (double x : xs) out.push_back(Line(x, yMin, x, yMax));
        for (double y : ys) out.push_back(Line(xMin, y, xMax, y));
        return out;
    }
};

struct AxesCase {
    const char* name;
    std::array<double, 4> range;
    std::optional<std::array<double, 2>> steps;  // none: DrawAxes
    bool xAxis;
    std::vector<double> xTicks;
    bool yAxis;
    std::vector<double> yTicks;
};

TEST_F(AxesGridTest, AxesAppearWhenTheirRangeHoldsZeroWithTicksAtStepMultiples) {
    const std::vector<double> zeroToSix{0, 1, 2, 3, 4, 5, 6};
    const AxesCase cases[] = {
        {"two axes and 14 ticks", {-0.8, 6.8, -0.8, 6.8}, {}, true, zeroToSix, true, zeroToSix},
        {"x axis only", {1, 5, -1, 1}, {}, true, {1, 2, 3, 4, 5}, false, {}},
        {"no axis", {-3, -1, 2, 4}, {}, false, {}, false, {}},
        {"a zero bound holds zero", {-1, 1, 0, 3}, {}, true, {-1, 0, 1}, true, {0, 1, 2, 3}},
        {"bounds truncated toward zero", {-2.5, 2.5, -1, 1}, {}, true, {-2, -1, 0, 1, 2}, true,
         {-1, 0, 1}},
        {"step 2", {-0.8, 6.8, -0.8, 6.8}, {{2, 2}}, true, {0, 2, 4, 6}, true, {0, 2, 4, 6}},
        {"step 4", {-0.8, 6.8, -0.8, 6.8}, {{4, 4}}, true, {0, 4}, true, {0, 4}},
        {"negative x step: no x ticks", {-0.8, 6.8, -0.8, 6.8}, {{-2, 2}}, true, {}, true,
         {0, 2, 4, 6}},
        {"fractional step", {-1, 1, -0.3, 0.3}, {{0.4, 0.25}}, true, {-0.8, -0.4, 0, 0.4, 0.8},
         true, {-0.25, 0, 0.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        const auto [xMin, xMax, yMin, yMax] = c.range;
        if (c.steps)
            image->DrawAxesStep(xMin, xMax, yMin, yMax, (*c.steps)[0], (*c.steps)[1]);
        else
            image->DrawAxes(xMin, xMax, yMin, yMax);
        EXPECT_EQ(Segments(log), Axes(xMin, xMax, yMin, yMax, c.xAxis, c.xTicks, c.yAxis, c.yTicks));
    }
}

struct GridCase {
    const char* name;
    std::array<double, 4> range;
    std::optional<std::array<double, 2>> steps;  // none: DrawGrid
    std::vector<double> xs, ys;
};

TEST_F(AxesGridTest, GridLinesRunVerticalsFirstAtStepMultiples) {
    const std::vector<double> zeroToSix{0, 1, 2, 3, 4, 5, 6};
    const GridCase cases[] = {
        {"unit grid", {-0.5, 6.5, -0.5, 6.5}, {}, zeroToSix, zeroToSix},
        {"step 1", {-0.5, 6.5, -0.5, 6.5}, {{1, 1}}, zeroToSix, zeroToSix},
        {"step 2", {-0.5, 6.5, -0.5, 6.5}, {{2, 2}}, {0, 2, 4, 6}, {0, 2, 4, 6}},
        {"step 4", {-0.5, 6.5, -0.5, 6.5}, {{4, 4}}, {0, 4}, {0, 4}},
        {"first line left of the range", {0.5, 2.5, 0, 1}, {}, {0, 1, 2}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        const auto [xMin, xMax, yMin, yMax] = c.range;
        if (c.steps)
            image->DrawGridStep(xMin, xMax, yMin, yMax, (*c.steps)[0], (*c.steps)[1]);
        else
            image->DrawGrid(xMin, xMax, yMin, yMax);
        EXPECT_EQ(Segments(log), Grid(xMin, xMax, yMin, yMax, c.xs, c.ys));
    }
}

struct StopCase {
    const char* name;
    std::function<void(TMyImage&)> draw;
    std::string error;
    size_t linesBefore;  // lines drawn before the error
};

// An error stops the drawing where it arises; what was drawn stays.
TEST_F(AxesGridTest, ZeroStepsAndHugeIndicesStopAtTheirMoment) {
    const StopCase cases[] = {
        {"axes: zero x step, after the x axis",
         [](TMyImage& s) { s.DrawAxesStep(-1, 1, -1, 1, 0, 1); }, MessageOf<EZeroDivide>(), 1},
        {"axes: zero x step and zero bound",
         [](TMyImage& s) { s.DrawAxesStep(0, 1, -1, 1, 0, 1); }, MessageOf<EInvalidOp>(), 1},
        {"axes: zero y step, after the y axis",
         [](TMyImage& s) { s.DrawAxesStep(-1, 1, -1, 1, 1, 0); }, MessageOf<EZeroDivide>(), 5},
        {"axes: zero y step without a y axis is never used",
         [](TMyImage& s) { s.DrawAxesStep(1, 5, -1, 1, 1, 0); }, "", 6},
        {"grid: zero x step draws nothing",
         [](TMyImage& s) { s.DrawGridStep(-0.5, 6.5, -0.5, 6.5, 0, 1); },
         MessageOf<EZeroDivide>(), 0},
        {"grid: zero y step, after the verticals",
         [](TMyImage& s) { s.DrawGridStep(-0.5, 6.5, -0.5, 6.5, 1, 0); },
         MessageOf<EZeroDivide>(), 7},
        {"grid: last index beyond Integer",
         [](TMyImage& s) { s.DrawGrid(-1, 3e9, 0, 1); }, MessageOf<ERangeError>(), 0},
        {"axes: y index beyond Integer, after the y axis",
         [](TMyImage& s) { s.DrawAxesStep(-1, 1, -1, 1, 1, 1e-10); }, MessageOf<ERangeError>(),
         5},
        {"grid: a quotient past the Double range overflows",
         [](TMyImage& s) { s.DrawGridStep(-1e300, 1, 0, 1, 1e-300, 1); }, MessageOf<EOverflow>(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        EXPECT_EQ(Raised([&] { c.draw(*image); }), c.error);
        EXPECT_EQ(Segments(log).size(), c.linesBefore);
    }
}

}  // namespace
