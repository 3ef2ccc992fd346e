#pragma once
// Index-tested access to a list of world points.

#include "real_point.h"

#include "errors.h"

#include <cstddef>
#include <vector>

// The point at Index; an index outside the list raises ERangeError, so an
// empty list fails on its first read.
inline const TRealPoint& PointAt(const std::vector<TRealPoint>& Pts, std::ptrdiff_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Pts.size()) throw ERangeError();
    return Pts[static_cast<std::size_t>(Index)];
}

// The index of the last point: -1 for an empty list.
inline std::ptrdiff_t HighIndex(const std::vector<TRealPoint>& Pts) {
    return static_cast<std::ptrdiff_t>(Pts.size()) - 1;
}
