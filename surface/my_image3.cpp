// The three-dimensional view state: rotation and projection kept in step
// with the direction, the up vector, the centre and the eye point.

#include "my_image3.h"

#include "checked_math.h"

#include <cmath>
#include <cstddef>

namespace {

// Below this a length counts as zero and its rotation is skipped.
constexpr double kTiny = 1e-10;
// The projection factor used when the eye lies in the plane of the centre.
constexpr double kFarFactor = 1e20;

// Turns rows a and b of r by (c, s) in their common plane; both new rows are
// formed from the old ones.
void RotateRows(TRotation3& r, std::size_t a, std::size_t b, double c, double s) {
    for (std::size_t i = 0; i < 3; ++i) {
        const double ra = r[a][i];
        const double rb = r[b][i];
        r[a][i] = c * ra - s * rb;
        r[b][i] = s * ra + c * rb;
    }
}

double Dot(const std::array<double, 3>& row, const TVector3& v) {
    return row[0] * v.X + row[1] * v.Y + row[2] * v.Z;
}

constexpr TRotation3 kIdentity3{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

}  // namespace

TMyImage3::TMyImage3(TWinControl* owner) : TMyImage2(owner) { InitView3D(); }

void TMyImage3::InitView3D() {
    SetViewDirection(0, 0, 1);
    SetUpVector(0, 1, 0);
    SetViewCenter(0, 0, 0);
    SetEyePoint(std::sqrt(3.0), 1, 6);
    SetInitialized();
}

void TMyImage3::SetViewDirection(double X, double Y, double Z) {
    const double length = std::sqrt((X * X + Y * Y) + Z * Z);
    const TVector3 dir{checked::Div(X, length), checked::Div(Y, length), checked::Div(Z, length)};
    FViewDir = dir;
    BuildRotation();
}

void TMyImage3::SetUpVector(double X, double Y, double Z) {
    FUpVector = TVector3{X, Y, Z};
    BuildRotation();
}

void TMyImage3::SetViewCenter(double X, double Y, double Z) {
    FViewCenter = TVector3{X, Y, Z};
    UpdateProjection();
}

void TMyImage3::SetEyePoint(double X, double Y, double Z) {
    FEyePoint = TVector3{X, Y, Z};
    UpdateProjection();
}

void TMyImage3::SetInitialized() { FInitialized = true; }

void TMyImage3::WorldToView(double X, double Y, double Z, double& VX, double& VY,
                            double& VZ) const {
    const TVector3 d{X - FViewCenter.X, Y - FViewCenter.Y, Z - FViewCenter.Z};
    VX = Dot(FRotation[0], d);
    VY = Dot(FRotation[1], d);
    VZ = Dot(FRotation[2], d);
}

void TMyImage3::BuildRotation() {
    const TVector3& d = FViewDir;
    TRotation3 r = kIdentity3;
    // Turn about the x axis until the depth axis points along the direction's
    // y-z part; a direction along the x axis has none, and needs no turn.
    const double s1 = std::sqrt(d.Z * d.Z + d.Y * d.Y);
    if (s1 > kTiny) RotateRows(r, 1, 2, d.Z / s1, d.Y / s1);
    // Then turn the depth axis towards x: row 3 is now the viewing direction.
    RotateRows(r, 2, 0, s1, -d.X);
    // Turn about the depth axis until the up vector points along row 2. An up
    // vector that is zero or parallel to the direction leaves the turn out.
    const double p = Dot(r[0], FUpVector);
    const double q = Dot(r[1], FUpVector);
    const double t = std::sqrt(q * q + p * p);
    if (t > kTiny) RotateRows(r, 0, 1, q / t, p / t);
    FRotation = r;
    UpdateProjection();
}

void TMyImage3::UpdateProjection() {
    WorldToView(FEyePoint.X, FEyePoint.Y, FEyePoint.Z, FEyeInView.X, FEyeInView.Y, FEyeInView.Z);
    const double w = FEyeInView.Z;
    double u = kFarFactor, v = kFarFactor;
    if (std::fabs(w) >= kTiny) {
        u = FEyeInView.X / w;
        v = FEyeInView.Y / w;
    }
    // Project onto the plane of rows 1 and 2 along the eye's direction.
    for (std::size_t k = 0; k < 3; ++k) {
        FProjection[k][0] = FRotation[0][k] - FRotation[2][k] * u;
        FProjection[k][1] = FRotation[1][k] - FRotation[2][k] * v;
    }
}
