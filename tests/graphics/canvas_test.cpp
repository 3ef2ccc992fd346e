// The canvas object: its bitmap, pixel access, rectangles with the brush,
// change reports and the call log.
#include "graphics/raster_sketch.h"

#include <gtest/gtest.h>


#include <vector>

namespace {

// Drives a small TCanvas through its public calls and compares what comes back: single pixels,
// pixel counts, a text sketch of the bitmap, the rectangles passed to OnChange, or the entries of
// a call log. Each test builds its own canvas, so no state passes between them. Where a brush
// matters, it is set before FillRect, which paints with the colour and style held at that moment.
TEST(Canvas, StartsWhiteAndClipsToItsBitmap) {
    TCanvas canvas(7, 5);
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 7, 5}));
    EXPECT_EQ(canvas.Bitmap().Width(), 7);
    EXPECT_EQ(canvas.Bitmap().Height(), 5);
    EXPECT_EQ(CountPixels(canvas, clWhite), 35);
}

TEST(Canvas, PixelsOutsideReadAsMinusOneAndIgnoreWrites) {
    TCanvas canvas(4, 3);
    // One point just past each side. Rectangles are half-open, so x = 4 and y = 3, the width and
    // height, are already outside.
    const TPoint outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}};
    for (const TPoint& p : outside) {
        EXPECT_EQ(canvas.Pixel(p.X, p.Y), -1) << p.X << "," << p.Y;
        canvas.SetPixel(p.X, p.Y, clBlack);
    }
    // All 4 * 3 pixels must still be white; a write to (4, 0) that ran on into the next row would
    // blacken (0, 1).
    EXPECT_EQ(CountPixels(canvas, clWhite), 12);
}

TEST(Canvas, PixelsKeepTheirColourValue) {
    // $00BBGGRR in, $00BBGGRR out; system colours are resolved.
    const TColor colors[] = {clRed, clBlue, 0x123456, clRed ^ 3, clBlack};
    TCanvas canvas(8, 1);
    // 0x123456 has three different bytes, so swapping red and blue in only one direction would
    // return 0x563412.
    for (int32_t x = 0; x < 5; ++x) canvas.SetPixel(x, 0, colors[x]);
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(canvas.Pixel(x, 0), colors[x]);
    canvas.SetPixel(5, 0, clWindowText);
    EXPECT_EQ(canvas.Pixel(5, 0), clBlack);
}

TEST(Canvas, FillRectPaintsWithTheBrushInsideTheBitmap) {
    struct RectCase {
        const char* name;
        TBrushStyle style;
        TRect rect;
        const char* sketch;
    };
    // Hatch lines count from the bitmap's corner, not the rectangle's: the "/" case starts at x =
    // 4, yet its first row is painted at x = 7, where (x + y) % 8 is 7.
    const RectCase cases[] = {
        {"solid, hanging over the top left", bsSolid, {-3, -2, 3, 2},
         "rrr.......\n"
         "rrr.......\n"
         "..........\n"},
        {"\\ hatch over everything", bsFDiagonal, {-100, -100, 100, 100},
         "r.......r.\n"
         ".r.......r\n"
         "..r.......\n"},
        {"/ hatch, part", bsBDiagonal, {4, 0, 10, 3},
         ".......r..\n"
         "......r...\n"
         ".....r....\n"},
        {"clear", bsClear, {0, 0, 10, 3},
         "..........\n"
         "..........\n"
         "..........\n"},
        {"empty: right of left", bsSolid, {5, 0, 4, 3},
         "..........\n"
         "..........\n"
         "..........\n"},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCanvas canvas(10, 3);
        canvas.Brush.Color = clRed;
        canvas.Brush.Style = c.style;
        canvas.FillRect(c.rect);
        EXPECT_EQ(Sketch(canvas), c.sketch);
    }
}

TEST(Canvas, ReportsEachChangeWithItsRectangle) {
    TCanvas canvas(10, 10);
    std::vector<TRect> changes;
    canvas.OnChange = [&](const TRect& r) { changes.push_back(r); };
    canvas.SetPixel(2, 3, clRed);
    canvas.FillRect({8, 8, 20, 20});
    canvas.Brush.Style = bsClear;
    canvas.FillRect({0, 0, 5, 5});  // paints nothing, reports nothing
    // A single pixel is reported as a half-open 1 by 1 rectangle, and the fill as its clipped
    // part, so 20 becomes 10.
    const std::vector<TRect> expected = {{2, 3, 3, 4}, {8, 8, 10, 10}};
    EXPECT_EQ(changes, expected);
}

TEST(Canvas, CallLogRecordsDrawingCallsWithTheirArguments) {
    TCanvas canvas(20, 20);
    TCanvasCallLog log;
    canvas.SetCallLog(&log);
    canvas.MoveTo(1, 2);
    canvas.LineTo(-3, 40);
    canvas.FloodFill(5, 6, clRed, fsBorder);
    canvas.FloodFill(50, 6, clWhite, fsSurface);  // fills nothing, still a call
    canvas.TextOut(7, 8, "P");
    canvas.SetPixel(1, 1, clBlack);  // not a logged call
    canvas.FillRect({0, 0, 2, 2});
    // Whole records are compared, so arguments a call does not have must hold these defaults:
    // colour 0, fsSurface and empty text.
    const std::vector<TCanvasCall> expected = {
        {TCanvasCall::MoveTo, 1, 2, 0, fsSurface, ""},
        {TCanvasCall::LineTo, -3, 40, 0, fsSurface, ""},
        {TCanvasCall::FloodFill, 5, 6, clRed, fsBorder, ""},
        {TCanvasCall::FloodFill, 50, 6, clWhite, fsSurface, ""},
        {TCanvasCall::TextOut, 7, 8, 0, fsSurface, "P"},
    };
    EXPECT_EQ(log.calls, expected);

    // Detaching stops the recording but keeps the entries already made.
    canvas.SetCallLog(nullptr);
    canvas.MoveTo(0, 0);
    EXPECT_EQ(log.calls.size(), expected.size());
}

}  // namespace
