#pragma once
// How far right of and below the surface's top-left corner the lesson's
// figures reach, in pixels: each problem's, the union of what its scenes
// draw over every pass (labels drawn after the third problem are larger on
// every later pass), and the whole script's. The surface's bitmap is at
// least the script's extent, so every figure is drawn whole on any screen;
// where the window is smaller, the surface shows the current problem's
// extent whole, scaled down to fit, so that a problem's figure is as large
// as the window allows and keeps its size through the problem's scenes.

#include "graphics_types.h"

#include <algorithm>
#include <cstdint>

// A problem of the script: the scene that puts its question, and how far
// its scenes' figures reach.
struct TProblemFigures {
    int32_t firstScene;
    TPoint extent;
};

// The problems in script order (lesson_steps.h); the scenes of one run up
// to the next one's first scene, and the last one's to the closing step.
inline constexpr TProblemFigures kProblemFigures[] = {
    {0, {788, 574}},
    {3, {1124, 384}},
    {7, {1044, 484}},
};

// The extent of the problem a step belongs to. The closing step keeps the
// last problem's figure, and its extent.
constexpr TPoint FigureExtentOfStep(int32_t step) {
    TPoint extent = kProblemFigures[0].extent;
    for (const TProblemFigures& p : kProblemFigures)
        if (p.firstScene <= step) extent = p.extent;
    return extent;
}

// The whole script's extent: the union of the problems'.
inline constexpr TPoint kFigureExtent = [] {
    TPoint all;
    for (const TProblemFigures& p : kProblemFigures) {
        all.X = std::max(all.X, p.extent.X);
        all.Y = std::max(all.Y, p.extent.Y);
    }
    return all;
}();
