#pragma once
// The surface with the state of a three-dimensional view: a viewing
// direction, an up vector, a view centre and an eye point, with the rotation
// and the oblique parallel projection derived from them. Nothing draws with
// this state yet; the constructor puts a default view in place.

#include "my_image2.h"
#include "vector3.h"

#include <array>

// Rows: the plane's right axis, its up axis, the depth axis.
using TRotation3 = std::array<std::array<double, 3>, 3>;
// One pair per world axis: its plane x and plane y coefficients.
using TProjection3 = std::array<std::array<double, 2>, 3>;

class TMyImage3 : public TMyImage2 {
public:
    // The plane surface, then the default view: looking along +z with y up,
    // centre at the world origin, eye at (sqrt 3, 1, 6).
    explicit TMyImage3(TWinControl* owner, TPoint minimumBitmap = {});

    void InitView3D();
    // Every setter computes the new state whole before it stores any of it:
    // a failure leaves the view as it was, and no field ever holds a value
    // that is not finite. A value past the Double range raises EOverflow,
    // one that is no number EInvalidOp.
    //
    // Stores the direction normalised to length 1 (also for components so
    // large or small that their squares would leave the Double range), then
    // rebuilds the rotation. A zero direction raises EInvalidOp.
    void SetViewDirection(double X, double Y, double Z);
    // Stores the up vector as given, then rebuilds the rotation.
    void SetUpVector(double X, double Y, double Z);
    void SetViewCenter(double X, double Y, double Z);
    void SetEyePoint(double X, double Y, double Z);
    void SetInitialized();
    // The rotation applied to the world point less the view centre.
    void WorldToView(double X, double Y, double Z, double& VX, double& VY, double& VZ) const;
    void BuildRotation();
    // An eye point within 1e-10 of the plane through the centre, in view
    // depth, gives the factors 1e20 instead of failing.
    void UpdateProjection();

    const TProjection3& Projection() const { return FProjection; }
    const TRotation3& Rotation() const { return FRotation; }
    const TVector3& ViewCenter() const { return FViewCenter; }
    const TVector3& EyePoint() const { return FEyePoint; }
    const TVector3& EyeInView() const { return FEyeInView; }
    const TVector3& ViewDir() const { return FViewDir; }
    const TVector3& UpVector() const { return FUpVector; }
    bool Initialized() const { return FInitialized; }

private:
    // Stores a rotation, a centre and an eye point with the eye in view
    // coordinates and the projection that follow from them, all computed
    // before any is stored.
    void StoreView(const TRotation3& rotation, const TVector3& center, const TVector3& eyePoint);

    TProjection3 FProjection{};
    TRotation3 FRotation{};
    TVector3 FViewCenter;
    TVector3 FEyePoint;
    TVector3 FEyeInView;
    TVector3 FViewDir;
    TVector3 FUpVector;
    bool FInitialized = false;
};
