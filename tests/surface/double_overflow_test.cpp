// Floating-point results past the Double range: the overflow error where the
// value is formed, never a NaN reported as an invalid operation further on,
// and never a silently stored infinity.

#include "surface_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Extreme values go into the plane constructions, the polygon fill and the 3D view setters, and
// the message of the raised error is compared with the expected one. An empty message stands for
// success. For the view, the state is copied before and after each setter, so that a failing
// setter can be shown to leave it untouched and a succeeding one to leave it finite. The remaining
// test compares the rotations from two up vectors that differ only in length.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DoubleOverflow, ConstructionsRaiseOverflowWhereAProductOrSumLeavesTheRange) {
    struct Case {
        const char* name;
        std::function<void()> construct;
    };
    // The true results can be harmless while a step on the way is not. The lines of the first row
    // cross at (0, 1) and the triangle's area is 0, yet products such as 1e200 * 1e200 leave the
    // range. In the third row the weights alone add up to 2e308.
    const Case cases[] = {
        {"crossing of a far horizontal line with the y axis",
         [] { TMyImage::Intersection({-1e200, 1}, {1e200, 1}, {0, 0}, {0, 1}); }},
        {"area of a triangle with huge coinciding corners",
         [] { TMyImage::TriangleArea({1e200, 1e200}, {1e200, 1e200}, {0, 0}); }},
        {"division with weights whose sum overflows",
         [] { TMyImage::DividePoint({1, 1}, {1, 1}, 1e308, 1e308); }},
        {"division with a weighted coordinate past the range",
         [] { TMyImage::DividePoint({0, 0}, {1e308, 0}, 2, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Raised(c.construct), MessageOf<EOverflow>());
    }
}

TEST_F(SurfaceTest, FillPolygonRaisesOverflowAtTheVertexSumAndKeepsThePenColour) {
    // With unit 0 even x = 1e308 maps onto the origin pixel, so the outline can be drawn. With the
    // default unit the mapping would fail first and the vertex sum would not be reached.
    image->SetUnit(0);
    image->SetPenColor(clRed);
    EXPECT_EQ(Raised([&] { image->FillPolygon({{1e308, 0}, {1e308, 1}, {0, 1}}); }),
              MessageOf<EOverflow>());
    // The outline's first two lines were drawn; the second vertex's sum
    // overflowed before the third line and before any fill.
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[0].kind, TCanvasCall::MoveTo);
    EXPECT_EQ(log.calls[2].kind, TCanvasCall::LineTo);
    EXPECT_EQ(canvas().Pen.Color, clRed);
}

// The whole three-dimensional state, to see that a failing setter changes
// none of it.
struct ViewState {
    TProjection3 projection;
    TRotation3 rotation;
    std::array<TVector3, 5> vectors;  // centre, eye, eye in view, direction, up
};

// The members are values, not references, so the returned state stays as it was when a setter
// later changes the surface.
ViewState StateOf(const TMyImage3& s) {
    return {s.Projection(), s.Rotation(), {s.ViewCenter(), s.EyePoint(), s.EyeInView(), s.ViewDir(), s.UpVector()}};
}

// Exact comparison is intended, since a failed setter must not change even the last bit. A NaN
// component makes the vectors differ, even from themselves.
bool Same(const TVector3& a, const TVector3& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

bool Same(const ViewState& a, const ViewState& b) {
    for (size_t i = 0; i < a.vectors.size(); ++i)
        if (!Same(a.vectors[i], b.vectors[i])) return false;
    return a.projection == b.projection && a.rotation == b.rotation;
}

bool AllFinite(const ViewState& s) {
    for (const auto& row : s.projection)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    for (const auto& row : s.rotation)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    for (const TVector3& v : s.vectors)
        if (!std::isfinite(v.X) || !std::isfinite(v.Y) || !std::isfinite(v.Z)) return false;
    return true;
}

// Squaring without scaling is enough here because it is applied to a direction of length about
// one. A component of 1e200 would overflow.
double Length(const TVector3& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

TEST_F(SurfaceTest, TheViewStateHoldsOnlyFiniteValuesAndADirectionOfLengthOne) {
    struct Case {
        const char* name;
        std::function<void(TMyImage3&)> set;
        std::string error;  // "" when the setter succeeds
        TVector3 direction;  // the direction afterwards
        // Runs after the view is reset and before the state is copied, so its own changes do not
        // count as changes by the setter. The one row that uses it puts the eye at x = 1e308; a
        // centre at -1e308 is then 2e308 away, past the range although both values are finite.
        std::function<void(TMyImage3&)> prepare = nullptr;
    };
    // The direction InitView3D leaves, and therefore the one expected after every failing setter.
    const TVector3 z{0, 0, 1};
    // A direction has to be scaled before its length is taken. For 3e-170 and 4e-170 the squares
    // underflow to zero, but the length is 5e-170 and the result 0.6 and 0.8. At the other end,
    // the square of 1e200 overflows.
    const Case cases[] = {
        {"huge direction", [](TMyImage3& s) { s.SetViewDirection(1e200, 0, 0); }, "", {1, 0, 0}},
        {"tiny direction", [](TMyImage3& s) { s.SetViewDirection(0, -1e-200, 0); }, "", {0, -1, 0}},
        {"tiny direction in two components", [](TMyImage3& s) { s.SetViewDirection(3e-170, 0, 4e-170); }, "",
         {0.6, 0, 0.8}},
        {"denormal direction", [](TMyImage3& s) { s.SetViewDirection(0, 0, -4.9e-324); }, "", {0, 0, -1}},
        {"infinite direction", [](TMyImage3& s) { s.SetViewDirection(kInf, 0, 0); }, MessageOf<EOverflow>(), z},
        {"direction no number", [](TMyImage3& s) { s.SetViewDirection(0, kNaN, 1); }, MessageOf<EInvalidOp>(), z},
        {"eye far out near the centre plane", [](TMyImage3& s) { s.SetEyePoint(1e300, 0, 1e-10); },
         MessageOf<EOverflow>(), z},
        {"infinite eye", [](TMyImage3& s) { s.SetEyePoint(0, -kInf, 6); }, MessageOf<EOverflow>(), z},
        {"centre and eye apart past the range",
         [](TMyImage3& s) { s.SetViewCenter(-1e308, 0, 0); }, MessageOf<EOverflow>(), z,
         [](TMyImage3& s) { s.SetEyePoint(1e308, 0, 6); }},
        {"infinite up vector", [](TMyImage3& s) { s.SetUpVector(kInf, 0, 0); }, MessageOf<EOverflow>(), z},
        {"up vector no number", [](TMyImage3& s) { s.SetUpVector(kNaN, 1, 0); }, MessageOf<EInvalidOp>(), z},
        {"huge up vector", [](TMyImage3& s) { s.SetUpVector(1e300, 1e300, 0); }, "", z},
        {"infinite centre", [](TMyImage3& s) { s.SetViewCenter(0, 0, -kInf); }, MessageOf<EOverflow>(), z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same view, so no row depends on what the one before it left
        // behind.
        image->InitView3D();
        if (c.prepare) c.prepare(*image);
        const ViewState before = StateOf(*image);
        EXPECT_EQ(Raised([&] { c.set(*image); }), c.error);
        const ViewState after = StateOf(*image);
        EXPECT_TRUE(AllFinite(after));
        EXPECT_NEAR(Length(image->ViewDir()), 1.0, 1e-15);
        EXPECT_NEAR(image->ViewDir().X, c.direction.X, 1e-15);
        EXPECT_NEAR(image->ViewDir().Y, c.direction.Y, 1e-15);
        EXPECT_NEAR(image->ViewDir().Z, c.direction.Z, 1e-15);
        // Only failing rows must keep the old state; a successful setter is free to change it.
        if (!c.error.empty()) {
            EXPECT_TRUE(Same(before, after));
        }
        // The rotation stays a rotation: orthonormal rows.
        const TRotation3& r = image->Rotation();
        // Each pair of rows is multiplied: a row with itself gives 1, two different rows give 0.
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j) {
                const double dot = r[i][0] * r[j][0] + r[i][1] * r[j][1] + r[i][2] * r[j][2];
                EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
            }
    }
}

TEST_F(SurfaceTest, AHugeUpVectorTurnsTheViewAsItsDirectionDoes) {
    image->SetUpVector(1e300, 1e300, 0);
    // Held as a copy, because the next SetUpVector changes the surface's rotation.
    const TRotation3 huge = image->Rotation();
    image->SetUpVector(1, 1, 0);
    const TRotation3& unit = image->Rotation();
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) EXPECT_NEAR(huge[i][j], unit[i][j], 1e-15);
    // The up vector is kept as given and not normalised: (1, 1, 0) scaled to length one would have
    // X near 0.707.
    EXPECT_EQ(image->UpVector().X, 1);
}

}  // namespace
