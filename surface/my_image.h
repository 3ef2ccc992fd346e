#pragma once
// The surface the lesson draws on: the three-dimensional surface with the
// plane constructions. The constructions read no state of the surface; they
// take their points by value, so a result may be stored straight into one of
// the variables passed in.

#include "my_image3.h"

class TMyImage : public TMyImage3 {
public:
    using TMyImage3::TMyImage3;

    // Signed area of the triangle: positive when P1 -> P2 -> P3 turn
    // counter-clockwise (y up), zero when they are collinear. A product or
    // difference past the Double range raises EOverflow, as it does in the
    // two operations below.
    static double TriangleArea(TRealPoint P1, TRealPoint P2, TRealPoint P3);

    // The point of line P1P2 that divides it in the ratio M : N counted from
    // P1: M = N gives the midpoint, weights of opposite signs a point beyond
    // P1 or P2. When M + N is zero (or not a number) no such point exists and
    // P1 is returned unchanged. A sum of weights, a product or a result
    // beyond the Double range raises EOverflow.
    static TRealPoint DividePoint(TRealPoint P1, TRealPoint P2, double M, double N);

    // The point where the unbounded lines P1P2 and P3P4 meet. For parallel or
    // identical lines, P1 = P2 or P3 = P4 there is none and P1 is returned
    // unchanged. Nearly parallel lines may raise EOverflow.
    static TRealPoint Intersection(TRealPoint P1, TRealPoint P2, TRealPoint P3, TRealPoint P4);
};
