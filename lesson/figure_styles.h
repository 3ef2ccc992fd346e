#pragma once
// The style presets and the first problem's figure, shared by the lesson's
// scenes and the explorations, so that both draw the same figure from the
// same points.

#include "my_image.h"

// Red lines and a red "\" hatch; blue lines and a blue "/" hatch.
void RedHatch(TMyImage& image);
void BlueHatch(TMyImage& image);

// The points of the first problem's figure: rectangle ABCD with diagonal
// BD, and EF and GH through I on BD.
struct TFigure1Points {
    TRealPoint A, B, C, D, E, F, G, H, I;
};
// A, B, C and D, each outside its corner of the rectangle.
void LabelCorners(TMyImage& image, TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D);
// The rectangle, its diagonal, EF and GH in black, and the labels.
void DrawFigure1(TMyImage& image, const TFigure1Points& p);

// The second problem's figure: ABCD hatched in blue with 3-pixel lines, CD
// in red, and the corners' labels.
void DrawFigure2(TMyImage& image, TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D);
