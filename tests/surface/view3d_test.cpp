// The three-dimensional view state: the default view, the rotation built
// from direction and up vector, and the projection along the eye.

#include "surface_fixture.h"

#include <cmath>

namespace {

constexpr double kTol = 1e-12;

void ExpectVector(const TVector3& got, const TVector3& want) {
    EXPECT_NEAR(got.X, want.X, kTol);
    EXPECT_NEAR(got.Y, want.Y, kTol);
    EXPECT_NEAR(got.Z, want.Z, kTol);
}

void ExpectRows(const TRotation3& got, const TRotation3& want) {
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            EXPECT_NEAR(got[i][j], want[i][j], kTol) << "row " << i + 1 << " column " << j + 1;
}

const double kSqrt3 = std::sqrt(3.0);

using ViewTest = SurfaceTest;

TEST_F(ViewTest, ConstructionPutsTheDefaultViewInPlace) {
    EXPECT_TRUE(image->Initialized());
    ExpectVector(image->ViewDir(), {0, 0, 1});
    ExpectVector(image->UpVector(), {0, 1, 0});
    ExpectVector(image->ViewCenter(), {0, 0, 0});
    ExpectVector(image->EyePoint(), {kSqrt3, 1, 6});
    ExpectVector(image->EyeInView(), {kSqrt3, 1, 6});
    ExpectRows(image->Rotation(), {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    const TProjection3& p = image->Projection();
    EXPECT_NEAR(p[0][0], 1, kTol);
    EXPECT_NEAR(p[0][1], 0, kTol);
    EXPECT_NEAR(p[1][0], 0, kTol);
    EXPECT_NEAR(p[1][1], 1, kTol);
    EXPECT_NEAR(p[2][0], -kSqrt3 / 6, kTol);
    EXPECT_NEAR(p[2][1], -1.0 / 6, kTol);

    double vx = 0, vy = 0, vz = 0;
    image->WorldToView(kSqrt3, 1, 6, vx, vy, vz);
    ExpectVector({vx, vy, vz}, {kSqrt3, 1, 6});
    image->WorldToView(0, 0, 0, vx, vy, vz);
    ExpectVector({vx, vy, vz}, {0, 0, 0});
}

TEST_F(ViewTest, ViewDirectionBuildsARotationWithTheUpVectorUp) {
    const double r2 = std::sqrt(2.0), r3 = kSqrt3, r6 = std::sqrt(6.0);
    struct Case {
        const char* name;
        TVector3 direction;
        TVector3 stored;
        TRotation3 rows;
    };
    const Case cases[] = {
        {"diagonal", {2, 2, 2}, {1 / r3, 1 / r3, 1 / r3},
         {{{1 / r2, 0, -1 / r2}, {-1 / r6, 2 / r6, -1 / r6}, {1 / r3, 1 / r3, 1 / r3}}}},
        {"along x: first turn skipped", {1, 0, 0}, {1, 0, 0},
         {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}},
        {"backwards", {0, 0, -1}, {0, 0, -1}, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}},
        {"along the up vector: last turn skipped", {0, 1, 0}, {0, 1, 0},
         {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetViewDirection(c.direction.X, c.direction.Y, c.direction.Z);
        ExpectVector(image->ViewDir(), c.stored);
        ExpectRows(image->Rotation(), c.rows);
        // The projection runs along the eye: the eye's offset from the centre
        // projects onto the plane's origin.
        const TVector3 e = image->EyePoint();
        const TProjection3& p = image->Projection();
        EXPECT_NEAR(p[0][0] * e.X + p[1][0] * e.Y + p[2][0] * e.Z, 0, 1e-9);
        EXPECT_NEAR(p[0][1] * e.X + p[1][1] * e.Y + p[2][1] * e.Z, 0, 1e-9);
    }
}

TEST_F(ViewTest, EyeOnTheCentrePlaneGivesTheFarFactor) {
    image->SetEyePoint(0, 0, 0);
    ExpectVector(image->EyeInView(), {0, 0, 0});
    const TProjection3& p = image->Projection();
    EXPECT_EQ(p[2][0], -1e20);
    EXPECT_EQ(p[2][1], -1e20);
    EXPECT_EQ(p[0][0], 1);
    EXPECT_EQ(p[1][1], 1);
}

TEST_F(ViewTest, ZeroViewDirectionFailsAndKeepsTheView) {
    image->SetViewDirection(2, 2, 2);
    const TVector3 dir = image->ViewDir();
    const TRotation3 rotation = image->Rotation();
    const TProjection3 projection = image->Projection();

    EXPECT_EQ(Raised([&] { image->SetViewDirection(0, 0, 0); }), MessageOf<EInvalidOp>());

    EXPECT_EQ(image->ViewDir().X, dir.X);
    EXPECT_EQ(image->ViewDir().Y, dir.Y);
    EXPECT_EQ(image->ViewDir().Z, dir.Z);
    EXPECT_EQ(image->Rotation(), rotation);
    EXPECT_EQ(image->Projection(), projection);
}

}  // namespace
