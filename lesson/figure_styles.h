#pragma once
// The style presets and the problems' figures, shared by the lesson's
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

// The third problem's construction for a system whose unit is k world
// lengths: G and H make the rectangle ABHG with AG one unit, I is where the
// line BD meets the line GH, and P and Q stand at I's height on the lines AB
// and CD. Where BC is shorter than one unit, G lies beyond C and I on BD
// prolonged beyond D.
struct TFigure3Points {
    TRealPoint G, H, I, P, Q;
};
TFigure3Points ConstructFigure3(TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D, double k);

// The third problem's figure: ABCD with its diagonal DB in black, BC in
// blue and CD in red with 3-pixel lines, and the corners' labels.
void DrawFigure3(TMyImage& image, TRealPoint A, TRealPoint B, TRealPoint C, TRealPoint D);
