// Plane constructions on world points.

#include "my_image.h"

#include "checked_math.h"

#include <cmath>

double TMyImage::TriangleArea(TRealPoint P1, TRealPoint P2, TRealPoint P3) {
    const double a = (P1.X - P3.X) * (P2.Y - P3.Y);
    const double b = (P1.Y - P3.Y) * (P2.X - P3.X);
    return checked::Result((a - b) / 2);
}

TRealPoint TMyImage::DividePoint(TRealPoint P1, TRealPoint P2, double M, double N) {
    const double sum = M + N;
    if (sum == 0.0 || std::isnan(sum)) return P1;
    const double x = checked::Div(N * P1.X + M * P2.X, sum);
    const double y = checked::Div(N * P1.Y + M * P2.Y, sum);
    return MakePoint(x, y);
}

TRealPoint TMyImage::Intersection(TRealPoint P1, TRealPoint P2, TRealPoint P3, TRealPoint P4) {
    // S1 and S2 are proportional to the signed distances of P1 and P2 from
    // the line P3P4, so dividing P1P2 in the ratio S1 : -S2 lands on it.
    const double s1 = TriangleArea(P1, P3, P4);
    const double s2 = TriangleArea(P2, P3, P4);
    return DividePoint(P1, P2, s1, -s2);
}
