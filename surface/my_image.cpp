// Plane constructions on world points.

#include "my_image.h"

#include "checked_math.h"

#include <cmath>

// Every product, sum and difference is tested as it is formed: a value past
// the Double range raises EOverflow there, rather than meeting another
// infinity later and turning into a NaN.
double TMyImage::TriangleArea(TRealPoint P1, TRealPoint P2, TRealPoint P3) {
    using namespace checked;
    const double a = Product(Difference(P1.X, P3.X), Difference(P2.Y, P3.Y));
    const double b = Product(Difference(P1.Y, P3.Y), Difference(P2.X, P3.X));
    return Difference(a, b) / 2;
}

TRealPoint TMyImage::DividePoint(TRealPoint P1, TRealPoint P2, double M, double N) {
    using namespace checked;
    const double sum = M + N;
    if (sum == 0.0 || std::isnan(sum)) return P1;
    Result(sum);
    const double x = Div(Sum(Product(N, P1.X), Product(M, P2.X)), sum);
    const double y = Div(Sum(Product(N, P1.Y), Product(M, P2.Y)), sum);
    return MakePoint(x, y);
}

TRealPoint TMyImage::Intersection(TRealPoint P1, TRealPoint P2, TRealPoint P3, TRealPoint P4) {
    // S1 and S2 are proportional to the signed distances of P1 and P2 from
    // the line P3P4, so dividing P1P2 in the ratio S1 : -S2 lands on it.
    const double s1 = TriangleArea(P1, P3, P4);
    const double s2 = TriangleArea(P2, P3, P4);
    return DividePoint(P1, P2, s1, -s2);
}
