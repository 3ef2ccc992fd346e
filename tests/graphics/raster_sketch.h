#pragma once
// Test helpers for raster tests: a canvas area rendered as text, one line
// per pixel row, so that expected shapes can be written as small sketches.

#include "canvas.h"

#include <string>

// '.' white, '#' black, 'r' red, 'b' blue, 'g' gray, '?' any other colour.
inline char SketchChar(TColor color) {
    switch (color) {
    case clWhite: return '.';
    case clBlack: return '#';
    case clRed: return 'r';
    case clBlue: return 'b';
    case clGray: return 'g';
    default: return '?';
    }
}

inline std::string Sketch(const TCanvas& canvas, const TRect& area) {
    std::string text;
    for (int32_t y = area.Top; y < area.Bottom; ++y) {
        for (int32_t x = area.Left; x < area.Right; ++x) text += SketchChar(canvas.Pixel(x, y));
        text += '\n';
    }
    return text;
}

inline std::string Sketch(const TCanvas& canvas) { return Sketch(canvas, canvas.ClipRect()); }

// Draws a closed outline through the points the way polygons are drawn:
// from the last point to the first, then on through every point.
template <size_t N>
void DrawOutline(TCanvas& canvas, const TPoint (&points)[N]) {
    canvas.MoveTo(points[N - 1].X, points[N - 1].Y);
    for (const TPoint& p : points) canvas.LineTo(p.X, p.Y);
}

// The number of pixels of the colour in the canvas.
inline int CountPixels(const TCanvas& canvas, TColor color) {
    int count = 0;
    for (int32_t y = 0; y < canvas.Height(); ++y)
        for (int32_t x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == color;
    return count;
}
