#include "figure_styles.h"

void RedHatch(TMyImage& image) {
    image.SetPenColor(clRed);
    image.SetBrushColor(clRed);
    image.SetBrushStyle(bsFDiagonal);
}

void BlueHatch(TMyImage& image) {
    image.SetPenColor(clBlue);
    image.SetBrushColor(clBlue);
    image.SetBrushStyle(bsBDiagonal);
}

void LabelCorners(TMyImage& image, TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D) {
    image.LabelPt(A, -2, 2, "A");
    image.LabelPt(B, -2, -2, "B");
    image.LabelPt(C, 2, -2, "C");
    image.LabelPt(D, 2, 2, "D");
}

void DrawFigure1(TMyImage& image, const TFigure1Points& p) {
    image.SetPenColor(clBlack);
    image.SetPenWidth(2);
    // The diagonal, then the sides DA, AB, BC, CD.
    image.Polyline({p.B, p.D, p.A, p.B, p.C, p.D});
    image.LinePt(p.E, p.F);
    image.LinePt(p.G, p.H);
    LabelCorners(image, p.A, p.B, p.C, p.D);
    image.LabelPt(p.E, -2, 0, "E");
    image.LabelPt(p.F, 2, 0, "F");
    image.LabelPt(p.G, 0, 2, "G");
    image.LabelPt(p.H, 0, -2, "H");
    image.LabelPt(p.I, -2, 2, "I");
}

void DrawFigure2(TMyImage& image, TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D) {
    image.SetPenWidth(3);
    BlueHatch(image);
    image.FillPolygon({A, B, C, D});
    image.SetPenColor(clRed);
    image.LinePt(C, D);
    LabelCorners(image, A, B, C, D);
}

TFigure3Points ConstructFigure3(TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D, double k) {
    TFigure3Points p;
    p.G = TMyImage::MakePoint(A.X + k, A.Y);
    p.H = TMyImage::MakePoint(p.G.X, C.Y);
    p.I = TMyImage::Intersection(B, D, p.G, p.H);
    p.P = TMyImage::MakePoint(A.X, p.I.Y);
    p.Q = TMyImage::MakePoint(C.X, p.I.Y);
    return p;
}

void DrawFigure3(TMyImage& image, TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D) {
    image.SetPenColor(clBlack);
    image.SetPenWidth(2);
    // The sides DA, AB, BC, CD, then the diagonal DB.
    image.Polyline({D, A, B, C, D, B});
    image.SetPenWidth(3);
    image.SetPenColor(clBlue);
    image.LinePt(B, C);
    image.SetPenColor(clRed);
    image.LinePt(C, D);
    LabelCorners(image, A, B, C, D);
}
