#pragma once
// The plane drawing surface: a picture control with a world-coordinate
// system. A world point reaches a bitmap pixel through a 2 x 3 affine matrix,
// a unit length in pixels per world unit and the pixel of the world origin,
// with the y axis flipped so that world y grows upwards.
//
// The surface keeps no style of its own: every operation fetches Canvas()
// anew and draws with the pen, brush and font it finds there. Errors are
// raised (see errors.h), never returned.

#include "real_point.h"

#include "graphics_types.h"
#include "image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Row 0 yields x', row 1 yields y'; columns 0 and 1 multiply the point's x
// and y, column 2 is added.
using TAffineMatrix = std::array<std::array<double, 3>, 2>;

class TMyImage2 : public TImage {
public:
    // Parents the surface to its owner, fills the owner's client area, puts
    // the origin at the control's centre with 60 pixels per unit, and creates
    // the bitmap at the control's size, or at least minimumBitmap, through
    // the first Canvas() access.
    explicit TMyImage2(TWinControl* owner, TPoint minimumBitmap = {});

    // Styles: each assigns to the canvas's pen, brush or font.
    void SetPenColor(TColor Color);
    void SetPenStyle(TPenStyle Style);
    void SetPenWidth(int32_t Value);
    void SetBrushColor(TColor Color);
    void SetBrushStyle(TBrushStyle Style);
    void SetFontStyle(TFontStyles Style);
    void SetFontSize(int32_t Size);
    void SetFontColor(TColor Color);

    // Fills the whole bitmap with Color; the brush is as before afterwards.
    void FillBackground(TColor Color);
    void Clear();

    // The coordinate system.
    void SetOrigin(int32_t X, int32_t Y);
    // Raises EIntOverflow, leaving the origin unchanged, when either sum
    // leaves the Integer range.
    void ShiftOrigin(int32_t DX, int32_t DY);
    void SetUnit(int32_t Value);
    void InitTransform();
    void ResetTransform();
    TPoint Origin() const { return FOrigin; }
    int32_t Unit() const { return FUnit; }
    const TAffineMatrix& Matrix() const { return FMatrix; }

    // The pixel of a world point, each coordinate rounded once, halves to
    // even. SX is stored before SY is formed, so a y value outside the
    // Integer range (ERangeError) leaves SX already written; NaN, infinite
    // and beyond-64-bit values raise EInvalidOp.
    void WorldToScreen(double X, double Y, int32_t& SX, int32_t& SY) const;
    // The exact world point of a pixel. A zero unit raises EZeroDivide (or
    // EInvalidOp when the pixel difference is zero too), and a pixel
    // difference beyond the Integer range EIntOverflow, before X or Y is
    // written.
    void ScreenToWorld(int32_t SX, int32_t SY, double& X, double& Y) const;

    // Paths and fills, in world coordinates. A point list that is empty
    // raises ERangeError when its first point is read.
    void MoveToXY(double X, double Y);
    void MoveToPt(const TRealPoint& P);
    void LineToXY(double X, double Y);
    void LineToPt(const TRealPoint& P);
    void LineXY(double X1, double Y1, double X2, double Y2);
    void LinePt(const TRealPoint& P1, const TRealPoint& P2);
    // Open path through the points in order.
    void Polyline(const std::vector<TRealPoint>& Pts);
    // Closed outline, drawn last -> first -> ... -> last so that every
    // vertex pixel is painted; the brush is not used.
    void Polygon(const std::vector<TRealPoint>& Pts);
    // The polygon filled with the brush from the mean of its vertices and
    // outlined with the pen. Lines already crossing it do not stop the fill.
    // The pen colour is the caller's again afterwards, also when it fails.
    void FillPolygon(const std::vector<TRealPoint>& Pts);
    // fsSurface fills the region of the seed pixel's colour, fsBorder the
    // region bounded by the pen colour. A seed outside the bitmap fills
    // nothing.
    void FloodFillXY(double X, double Y, TFillStyle FillStyle);
    void FloodFillPt(const TRealPoint& P, TFillStyle FillStyle);

    // Text placed at a world point. HAlign is 'L' (the point at the text's
    // left edge), 'R' (right edge) or anything else (centred); VAlign is 'B'
    // (bottom edge), 'T' (top edge) or anything else (centred); letters are
    // case-insensitive. DX moves right and DY moves up, in pixels. The pixel
    // arithmetic raises EIntOverflow, before anything is drawn.
    void TextAligned(char HAlign, char VAlign, double X, double Y, int32_t DX, int32_t DY,
                     const std::string& Text);
    // Text beside a point, on the side to which the offset points.
    void LabelXY(int32_t DX, int32_t DY, double X, double Y, const std::string& Text);
    void LabelPt(const TRealPoint& P, int32_t DX, int32_t DY, const std::string& Text);

    // The x axis, drawn only when YMin..YMax holds 0, then the y axis, drawn
    // only when XMin..XMax holds 0. Ticks stand at index times step, the
    // indices running from bound / step to bound / step, each truncated
    // toward zero; a zero step raises EZeroDivide once its axis is drawn.
    void DrawAxes(double XMin, double XMax, double YMin, double YMax);
    void DrawAxesStep(double XMin, double XMax, double YMin, double YMax, double XStep,
                      double YStep);
    // All vertical lines left to right, then all horizontal lines bottom to
    // top, at the multiples of the step chosen as for the ticks. A zero XStep
    // raises before any line, a zero YStep after the vertical lines.
    void DrawGrid(double XMin, double XMax, double YMin, double YMax);
    void DrawGridStep(double XMin, double XMax, double YMin, double YMax, double XStep,
                      double YStep);

    static TRealPoint MakePoint(double X, double Y) { return TRealPoint{X, Y}; }

private:
    // The end points of one line of a family of grid lines or ticks.
    struct TWorldLine {
        double X1, Y1, X2, Y2;
    };
    // Draws LineXY(line(i)) for each index from first to last in turn, with
    // the same pixels, pen position and errors, but visits only the lines
    // that can reach the bitmap (see my_image2_axes.cpp).
    void DrawLineFamily(int32_t first, int32_t last, const std::function<TWorldLine(int32_t)>& line);
    // The pixel coordinates of a world point before they are rounded.
    void MapToPixelReals(double X, double Y, double& RX, double& RY) const;
    // WorldToScreen without raising: false where it would raise.
    bool TryWorldToScreen(double X, double Y, TPoint& P) const;

    TPoint FOrigin;
    int32_t FUnit = 0;
    TAffineMatrix FMatrix{};
};
