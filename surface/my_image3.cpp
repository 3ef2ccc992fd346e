// The three-dimensional view state: rotation and projection kept in step
// with the direction, the up vector, the centre and the eye point.

#include "my_image3.h"

#include "checked_math.h"
#include "errors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Below this a length counts as zero and its rotation is skipped.
constexpr double kTiny = 1e-10;
// The projection factor used when the eye lies in the plane of the centre.
constexpr double kFarFactor = 1e20;
// Within these bounds the squares of a vector's components stay inside the
// Double range, so its length is formed as written.
constexpr double kSquareSafeMin = 1e-150, kSquareSafeMax = 1e150;

constexpr TRotation3 kIdentity3{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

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

// The same sum of products, each step tested for overflow.
double CheckedDot(const std::array<double, 3>& row, const TVector3& v) {
    using namespace checked;
    return Sum(Sum(Product(row[0], v.X), Product(row[1], v.Y)), Product(row[2], v.Z));
}

double LargestMagnitude(const TVector3& v) {
    return std::max({std::fabs(v.X), std::fabs(v.Y), std::fabs(v.Z)});
}

// A finite vector as given, or scaled down by its largest component where
// its squares would overflow; `scale` is what it was divided by.
TVector3 SquareSafe(const TVector3& v, double& scale) {
    scale = 1.0;
    const double m = LargestMagnitude(v);
    if (m <= kSquareSafeMax) return v;
    scale = m;
    return TVector3{v.X / m, v.Y / m, v.Z / m};
}

// Infinite components raise EOverflow, components that are no number
// EInvalidOp.
TVector3 Finite(double X, double Y, double Z) {
    return TVector3{checked::Result(X), checked::Result(Y), checked::Result(Z)};
}

// The direction of a finite vector, with length 1. The zero vector raises
// EInvalidOp (zero divided by zero).
TVector3 Normalised(TVector3 v) {
    const double m = LargestMagnitude(v);
    // Components whose squares would leave the Double range are first divided
    // by the largest of them, which changes the direction in no way.
    if (m != 0.0 && (m < kSquareSafeMin || m > kSquareSafeMax)) v = TVector3{v.X / m, v.Y / m, v.Z / m};
    const double length = std::sqrt((v.X * v.X + v.Y * v.Y) + v.Z * v.Z);
    return TVector3{checked::Div(v.X, length), checked::Div(v.Y, length), checked::Div(v.Z, length)};
}

// The rotation from world directions to view directions: row 3 along the
// viewing direction, the up vector turned into the plane of rows 2 and 3.
TRotation3 RotationFor(const TVector3& d, const TVector3& up) {
    TRotation3 r = kIdentity3;
    // Turn about the x axis until the depth axis points along the direction's
    // y-z part; a direction along the x axis has none, and needs no turn.
    const double s1 = std::sqrt(d.Z * d.Z + d.Y * d.Y);
    if (s1 > kTiny) RotateRows(r, 1, 2, d.Z / s1, d.Y / s1);
    // Then turn the depth axis towards x: row 3 is now the viewing direction.
    RotateRows(r, 2, 0, s1, -d.X);
    // Turn about the depth axis until the up vector points along row 2. An up
    // vector that is zero or parallel to the direction leaves the turn out.
    // Only the up vector's direction matters, so a huge one is scaled down
    // first; its length t is then compared at its true size.
    double scale = 1.0;
    const TVector3 u = SquareSafe(up, scale);
    const double p = Dot(r[0], u);
    const double q = Dot(r[1], u);
    const double t = std::sqrt(q * q + p * p);
    if (t * scale > kTiny) RotateRows(r, 0, 1, q / t, p / t);
    return r;
}

// World point less the centre, turned by the rotation.
TVector3 ToView(const TRotation3& r, const TVector3& center, double X, double Y, double Z) {
    using checked::Difference;
    const TVector3 d{Difference(X, center.X), Difference(Y, center.Y), Difference(Z, center.Z)};
    return TVector3{CheckedDot(r[0], d), CheckedDot(r[1], d), CheckedDot(r[2], d)};
}

// The eye in view coordinates and the coefficients of the parallel
// projection along it.
struct TEyeProjection {
    TVector3 eyeInView;
    TProjection3 projection{};
};

TEyeProjection ProjectionFor(const TRotation3& r, const TVector3& center, const TVector3& eye) {
    TEyeProjection out;
    out.eyeInView = ToView(r, center, eye.X, eye.Y, eye.Z);
    const double w = out.eyeInView.Z;
    double u = kFarFactor, v = kFarFactor;
    if (std::fabs(w) >= kTiny) {
        u = checked::Div(out.eyeInView.X, w);
        v = checked::Div(out.eyeInView.Y, w);
    }
    // Project onto the plane of rows 1 and 2 along the eye's direction.
    using checked::Difference;
    using checked::Product;
    for (std::size_t k = 0; k < 3; ++k) {
        out.projection[k][0] = Difference(r[0][k], Product(r[2][k], u));
        out.projection[k][1] = Difference(r[1][k], Product(r[2][k], v));
    }
    return out;
}

}  // namespace

TMyImage3::TMyImage3(TWinControl* owner, TPoint minimumBitmap) : TMyImage2(owner, minimumBitmap) {
    InitView3D();
}

void TMyImage3::InitView3D() {
    SetViewDirection(0, 0, 1);
    SetUpVector(0, 1, 0);
    SetViewCenter(0, 0, 0);
    SetEyePoint(std::sqrt(3.0), 1, 6);
    SetInitialized();
}

void TMyImage3::SetViewDirection(double X, double Y, double Z) {
    const TVector3 dir = Normalised(Finite(X, Y, Z));
    StoreView(RotationFor(dir, FUpVector), FViewCenter, FEyePoint);
    FViewDir = dir;
}

void TMyImage3::SetUpVector(double X, double Y, double Z) {
    const TVector3 up = Finite(X, Y, Z);
    StoreView(RotationFor(FViewDir, up), FViewCenter, FEyePoint);
    FUpVector = up;
}

void TMyImage3::SetViewCenter(double X, double Y, double Z) {
    StoreView(FRotation, Finite(X, Y, Z), FEyePoint);
}

void TMyImage3::SetEyePoint(double X, double Y, double Z) {
    StoreView(FRotation, FViewCenter, Finite(X, Y, Z));
}

void TMyImage3::SetInitialized() { FInitialized = true; }

void TMyImage3::WorldToView(double X, double Y, double Z, double& VX, double& VY,
                            double& VZ) const {
    const TVector3 v = ToView(FRotation, FViewCenter, X, Y, Z);
    VX = v.X;
    VY = v.Y;
    VZ = v.Z;
}

void TMyImage3::BuildRotation() { StoreView(RotationFor(FViewDir, FUpVector), FViewCenter, FEyePoint); }

void TMyImage3::UpdateProjection() { StoreView(FRotation, FViewCenter, FEyePoint); }

void TMyImage3::StoreView(const TRotation3& rotation, const TVector3& center, const TVector3& eyePoint) {
    const TEyeProjection eye = ProjectionFor(rotation, center, eyePoint);
    FRotation = rotation;
    FViewCenter = center;
    FEyePoint = eyePoint;
    FEyeInView = eye.eyeInView;
    FProjection = eye.projection;
}
