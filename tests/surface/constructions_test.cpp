// Plane constructions: triangle areas, division points and line crossings.

#include "my_image.h"

#include "errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The tests call TMyImage's plane functions directly on the class, with no panel or surface, and
// hold each returned point or area to a hand-worked value. ExpectNear compares both coordinates
// within kTol. Degenerate input, such as parallel lines or weights that cancel, is expected to
// give back P1 without an error, while a result too large for a double must raise EOverflow.
constexpr double kTol = 1e-12;

void ExpectNear(const TRealPoint& got, const TRealPoint& want) {
    EXPECT_NEAR(got.X, want.X, kTol);
    EXPECT_NEAR(got.Y, want.Y, kTol);
}

TEST(PlaneConstructions, MakePointTakesXBeforeY) {
    const TRealPoint p = TMyImage::MakePoint(-2, 3);
    EXPECT_EQ(p.X, -2);
    EXPECT_EQ(p.Y, 3);
}

TEST(PlaneConstructions, TriangleAreaIsSignedByTurn) {
    // The area is half the cross product of two sides, so swapping two corners flips its sign. In
    // the last row the legs are 6 and 4, which gives 12.
    struct Case {
        const char* name;
        TRealPoint p1, p2, p3;
        double area;
    };
    const Case cases[] = {
        {"counter-clockwise", {0, 0}, {1, 0}, {0, 1}, 0.5},
        {"clockwise", {0, 0}, {0, 1}, {1, 0}, -0.5},
        {"collinear", {-1, -2}, {1, 2}, {3, 6}, 0},
        {"two points coincide", {4, 5}, {4, 5}, {7, -1}, 0},
        {"large ccw", {2, 1}, {8, 1}, {2, 5}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TMyImage::TriangleArea(c.p1, c.p2, c.p3), c.area, kTol);
    }
}

// The point is (M * P2 + N * P1) / (M + N). For 1 : 2 the x is (4 + 2 * 1) / 3 = 2, and for 2 : -1
// it is (8 - 1) / 1 = 7.
TEST(PlaneConstructions, DividePointWeighsP2ByMAndP1ByN) {
    const TRealPoint p1{1, 2}, p2{4, 8};
    struct Case {
        const char* name;
        double m, n;
        TRealPoint want;
    };
    // NaN + 1 is NaN, which is not equal to zero, so a check for a zero sum alone would let this
    // row through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"equal weights: midpoint", 1, 1, {2.5, 5}},
        {"1 : 2, a third of the way", 1, 2, {2, 4}},
        {"unnormalised weights", 10, 20, {2, 4}},
        {"2 : -1, beyond P2", 2, -1, {7, 14}},
        {"-1 : 2, beyond P1", -1, 2, {-2, -4}},
        {"M = 0 gives P1", 0, 5, p1},
        {"N = 0 gives P2", 5, 0, p2},
        {"zero sum: no point, P1 returned", 3, -3, p1},
        {"sum not a number: P1 returned", nan, 1, p1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(TMyImage::DividePoint(p1, p2, c.m, c.n), c.want);
    }
}

// The segments only fix the lines: y = 0 and x = 3 cross at (3, 0), although the first segment
// ends at x = 1.
TEST(PlaneConstructions, IntersectionMeetsTheUnboundedLines) {
    struct Case {
        const char* name;
        TRealPoint p1, p2, p3, p4;
        TRealPoint want;
    };
    const Case cases[] = {
        {"diagonals of a square", {0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}},
        {"outside both segments", {0, 0}, {1, 0}, {3, 1}, {3, 2}, {3, 0}},
        {"lesson style: side and diagonal", {0, 3}, {4, 3}, {0, 0}, {4, 4}, {3, 3}},
        {"parallel: P1 returned", {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}},
        {"same line: P1 returned", {0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 0}},
        {"P1 = P2: P1 returned", {5, 6}, {5, 6}, {0, 0}, {1, 0}, {5, 6}},
        {"P3 = P4: P1 returned", {5, 6}, {7, 6}, {1, 1}, {1, 1}, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(TMyImage::Intersection(c.p1, c.p2, c.p3, c.p4), c.want);
    }
}

TEST(PlaneConstructions, ResultsMayBeStoredIntoAnArgument) {
    TRealPoint p1{1, 2};
    const TRealPoint p2{5, 4};
    p1 = TMyImage::DividePoint(p1, p2, 1, 1);
    ExpectNear(p1, {3, 3});

    TRealPoint a{0, 0}, b{2, 2};
    b = TMyImage::Intersection(a, b, {0, 2}, {2, 0});
    ExpectNear(b, {1, 1});
}

TEST(PlaneConstructions, ResultsBeyondTheDoubleRangeRaiseOverflow) {
    EXPECT_THROW(TMyImage::DividePoint({0, 0}, {1e308, 0}, 2, -1), EOverflow);
    // Nearly parallel lines: the crossing lies far beyond the Double range.
    const double tilt = std::ldexp(1.0, -52);
    // The second line rises by 2^-52 over a run of 1e300, so it reaches y = 0 near x = -4.5e315,
    // past the largest double of about 1.8e308.
    EXPECT_THROW(TMyImage::Intersection({0, 0}, {1e300, 0}, {0, 1}, {1e300, 1 + tilt}),
                 EOverflow);
}

}  // namespace
