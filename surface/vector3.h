#pragma once
// Three Doubles: a point or a direction in world or view coordinates.

struct TVector3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};
