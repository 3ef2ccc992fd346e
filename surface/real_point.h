#pragma once
// A point in world coordinates: x to the right, y upwards, in world units.

struct TRealPoint {
    double X = 0.0;
    double Y = 0.0;
};
