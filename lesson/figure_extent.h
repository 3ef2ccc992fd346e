#pragma once
// How far right of and below the surface's top-left corner the lesson's
// figures reach, in pixels, over the whole script. The surface's bitmap is at
// least this large, so every figure is drawn whole on any screen; where the
// window is smaller the surface shows the bitmap scaled down to fit.

#include "graphics_types.h"

inline constexpr TPoint kFigureExtent{1124, 574};
