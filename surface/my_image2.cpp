// The surface's state, its styles and the mapping between world points and
// pixels.

#include "my_image2.h"

#include "checked_math.h"

#include <cstddef>

// Converts world points to bitmap pixels and back, and hands style settings straight to the
// canvas. Forward conversions run through FMatrix, then FUnit, then FOrigin in MapToPixelReals;
// WorldToScreen and TryWorldToScreen differ in how they treat values that cannot be rounded.
// ScreenToWorld undoes the same steps in reverse. The three fields are read at each conversion, so
// changing them affects later points, not pixels already drawn.
TMyImage2::TMyImage2(TWinControl* owner, TPoint minimumBitmap) : TImage(owner, minimumBitmap) {
    SetParent(owner);
    SetAlign(alClient);
    // The size is the aligned one, so the origin is the centre of the area
    // the surface really fills.
    SetOrigin(Width() / 2, Height() / 2);
    SetUnit(60);
    // The first Canvas() access: the bitmap is created here, at the aligned
    // size, and keeps that size for good.
    SetFontSize(12);
    // FMatrix starts as all zeros, which would send every finite point to the origin pixel until
    // the identity is stored.
    InitTransform();
}

void TMyImage2::SetPenColor(TColor Color) { Canvas().Pen.Color = Color; }
void TMyImage2::SetPenStyle(TPenStyle Style) { Canvas().Pen.Style = Style; }
void TMyImage2::SetPenWidth(int32_t Value) { Canvas().Pen.Width = Value; }
void TMyImage2::SetBrushColor(TColor Color) { Canvas().Brush.Color = Color; }
void TMyImage2::SetBrushStyle(TBrushStyle Style) { Canvas().Brush.Style = Style; }
void TMyImage2::SetFontStyle(TFontStyles Style) { Canvas().Font.Style = Style; }
void TMyImage2::SetFontSize(int32_t Size) { Canvas().Font.Size = Size; }
void TMyImage2::SetFontColor(TColor Color) { Canvas().Font.Color = Color; }

void TMyImage2::FillBackground(TColor Color) {
    TCanvas& canvas = Canvas();
    // A copy, since the brush itself is overwritten for the fill and its colour and style are put
    // back from here.
    const TBrush saved = canvas.Brush;
    canvas.Brush.Color = Color;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(canvas.ClipRect());
    canvas.Brush.Color = saved.Color;
    canvas.Brush.Style = saved.Style;
}

void TMyImage2::Clear() { FillBackground(clWhite); }

void TMyImage2::SetOrigin(int32_t X, int32_t Y) { FOrigin = Point(X, Y); }

void TMyImage2::ShiftOrigin(int32_t DX, int32_t DY) {
    // Both sums are formed before FOrigin is assigned, so an overflow in either cannot leave it
    // half moved.
    const int32_t y = checked::Add(FOrigin.Y, DY);
    const int32_t x = checked::Add(FOrigin.X, DX);
    FOrigin = Point(x, y);
}

void TMyImage2::SetUnit(int32_t Value) { FUnit = Value; }

void TMyImage2::InitTransform() { ResetTransform(); }

void TMyImage2::ResetTransform() {
    for (std::size_t i = 0; i < FMatrix.size(); ++i)
        for (std::size_t j = 0; j < FMatrix[i].size(); ++j) FMatrix[i][j] = i == j ? 1.0 : 0.0;
}

// With the identity matrix, unit 60 and origin (400, 300), world (1, 2) gives RX = 460 and RY =
// 180.
void TMyImage2::MapToPixelReals(double X, double Y, double& RX, double& RY) const {
    const TAffineMatrix& m = FMatrix;
    const double tx = m[0][0] * X + m[0][1] * Y + m[0][2];
    const double ty = m[1][0] * X + m[1][1] * Y + m[1][2];
    RX = FUnit * tx + FOrigin.X;
    RY = FOrigin.Y - FUnit * ty;
}

void TMyImage2::WorldToScreen(double X, double Y, int32_t& SX, int32_t& SY) const {
    double rx = 0.0, ry = 0.0;
    MapToPixelReals(X, Y, rx, ry);
    SX = checked::Round(rx);
    SY = checked::Round(ry);
}

bool TMyImage2::TryWorldToScreen(double X, double Y, TPoint& P) const {
    double rx = 0.0, ry = 0.0;
    MapToPixelReals(X, Y, rx, ry);
    // Both coordinates are tested before P is written, so P keeps its old value when the result is
    // false.
    if (!checked::RoundFits(rx) || !checked::RoundFits(ry)) return false;
    P = Point(checked::Round(rx), checked::Round(ry));
    return true;
}

void TMyImage2::ScreenToWorld(int32_t SX, int32_t SY, double& X, double& Y) const {
    const TAffineMatrix& m = FMatrix;
    // Zero when the matrix flattens the plane onto a line or point; no inverse exists then, and
    // the divisions below raise.
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // Removes origin, unit and translation: pixel (460, 180) in the example above gives u = 1, v =
    // 2.
    const double u = checked::Div(checked::Sub(SX, FOrigin.X), FUnit) - m[0][2];
    const double v = checked::Div(checked::Sub(FOrigin.Y, SY), FUnit) - m[1][2];
    // The inverse of the matrix's 2 x 2 part, applied to (u, v).
    X = checked::Div(m[1][1] * u - m[0][1] * v, det);
    Y = checked::Div(m[0][0] * v - m[1][0] * u, det);
}
