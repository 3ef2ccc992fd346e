// Lines, outlines and fills in world coordinates. Every point reaches the
// canvas through WorldToScreen; the canvas keeps the pen position.

#include "my_image2.h"
#include "point_list.h"

#include "checked_math.h"

void TMyImage2::MoveToXY(double X, double Y) {
    int32_t sx = 0, sy = 0;
    WorldToScreen(X, Y, sx, sy);
    Canvas().MoveTo(sx, sy);
}

void TMyImage2::MoveToPt(const TRealPoint& P) { MoveToXY(P.X, P.Y); }

void TMyImage2::LineToXY(double X, double Y) {
    int32_t sx = 0, sy = 0;
    WorldToScreen(X, Y, sx, sy);
    Canvas().LineTo(sx, sy);
}

void TMyImage2::LineToPt(const TRealPoint& P) { LineToXY(P.X, P.Y); }

void TMyImage2::LineXY(double X1, double Y1, double X2, double Y2) {
    MoveToXY(X1, Y1);
    LineToXY(X2, Y2);
}

void TMyImage2::LinePt(const TRealPoint& P1, const TRealPoint& P2) {
    MoveToPt(P1);
    LineToPt(P2);
}

void TMyImage2::Polyline(const std::vector<TRealPoint>& Pts) {
    MoveToPt(PointAt(Pts, 0));
    for (std::ptrdiff_t i = 1; i <= HighIndex(Pts); ++i) LineToPt(PointAt(Pts, i));
}

void TMyImage2::Polygon(const std::vector<TRealPoint>& Pts) {
    // Starting at the last point, every line paints the vertex it leaves, and
    // the last line ends where the outline began: no gap at any vertex.
    MoveToPt(PointAt(Pts, HighIndex(Pts)));
    for (std::ptrdiff_t i = 0; i <= HighIndex(Pts); ++i) LineToPt(PointAt(Pts, i));
}

void TMyImage2::FillPolygon(const std::vector<TRealPoint>& Pts) {
    double sumX = 0.0, sumY = 0.0;
    // The outline is drawn first in a colour that differs from the pen's in
    // the two lowest bits only. The border fill then stops at this outline
    // alone and runs over any line of another colour crossing the interior.
    const TColor c = Canvas().Pen.Color;
    // Formed from the colour as painted, so that a system colour, too, gets
    // a temporary colour that differs from it on the bitmap.
    SetPenColor(ColorToRgb(c) ^ 3);
    try {
        MoveToPt(PointAt(Pts, HighIndex(Pts)));
        for (std::ptrdiff_t i = 0; i <= HighIndex(Pts); ++i) {
            const TRealPoint& p = PointAt(Pts, i);
            LineToPt(p);
            sumX = checked::Sum(sumX, p.X);
            sumY = checked::Sum(sumY, p.Y);
        }
        const double n = static_cast<double>(HighIndex(Pts) + 1);
        FloodFillPt(MakePoint(sumX / n, sumY / n), fsBorder);
    } catch (...) {
        // The fill stops here, but the caller's pen colour survives it.
        SetPenColor(c);
        throw;
    }
    SetPenColor(c);
    // The same outline again in the pen colour, over exactly the pixels of
    // the temporary one, so none of that colour is left.
    Polygon(Pts);
}

void TMyImage2::FloodFillXY(double X, double Y, TFillStyle FillStyle) {
    int32_t sx = 0, sy = 0;
    WorldToScreen(X, Y, sx, sy);
    TCanvas& canvas = Canvas();
    const TColor color = FillStyle == fsBorder ? canvas.Pen.Color : canvas.Pixel(sx, sy);
    canvas.FloodFill(sx, sy, color, FillStyle);
}

void TMyImage2::FloodFillPt(const TRealPoint& P, TFillStyle FillStyle) {
    FloodFillXY(P.X, P.Y, FillStyle);
}
