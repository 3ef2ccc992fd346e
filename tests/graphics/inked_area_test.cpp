// The area painted since the last whole clear: painting it paints exactly the
// union of what was added, clipped to the bitmap, and a canvas cleared again
// in the same colour is all of that colour, also after a new scale.
#include "bitmap.h"
#include "canvas.h"
#include "colors.h"
#include "inked_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t kWhite = 0xffffffffu, kInk = 0xff102030u;

bool Inside(const std::vector<TRect>& rects, int32_t x, int32_t y) {
    for (const TRect& r : rects)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
    return false;
}

TEST(InkedArea, FillPaintsExactlyTheUnionOfItsRectangles) {
    struct Case {
        const char* name;
        std::vector<TRect> rects;
    };
    const std::vector<Case> cases = {
        {"one", {{3, 4, 9, 7}}},
        {"overlapping", {{2, 2, 10, 8}, {6, 5, 14, 12}}},
        {"nested, the larger last", {{5, 5, 6, 6}, {1, 1, 20, 20}}},
        {"touching side by side", {{0, 0, 5, 5}, {5, 0, 9, 5}}},
        {"two columns on shared rows", {{2, 0, 3, 30}, {12, 4, 13, 26}, {0, 10, 30, 11}}},
        {"reaching past every edge", {{-5, -5, 4, 4}, {28, 20, 40, 40}, {-3, 15, 2, 16}}},
        {"empty ones add nothing", {{4, 4, 4, 9}, {7, 7, 9, 7}, {1, 1, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap(30, 24, kWhite);
        TInkedArea area;
        for (const TRect& r : c.rects) area.Add(r);
        area.Fill(bitmap, TBrushPaint{kInk, bsSolid, {}});
        for (int32_t y = 0; y < bitmap.Height(); ++y)
            for (int32_t x = 0; x < bitmap.Width(); ++x)
                ASSERT_EQ(bitmap.Row(y)[x] == kInk, Inside(c.rects, x, y)) << "at (" << x << ", " << y << ")";
    }
}

// Past the most rectangles it keeps, the area grows to their bounding box:
// coarser, but never smaller than what was painted.
TEST(InkedArea, ManyRectanglesStillCoverEverything) {
    TInkedArea area;
    std::vector<TRect> rects;
    for (int32_t i = 0; i < 3000; ++i) rects.push_back(TRect{(i * 7) % 97, (i * 13) % 61, (i * 7) % 97 + 1, (i * 13) % 61 + 1});
    for (const TRect& r : rects) area.Add(r);
    TBitmap bitmap(100, 64, kWhite);
    area.Fill(bitmap, TBrushPaint{kInk, bsSolid, {}});
    for (const TRect& r : rects) ASSERT_EQ(bitmap.Row(r.Top)[r.Left], kInk);
    area.Reset();
    EXPECT_TRUE(area.Empty());
}

// A figure of thin lines far apart, a diagonal and a label box, cleared in the
// colour it was cleared in before: nothing of it is left, at scale 1 and
// after the canvas paints it again at 1.5.
TEST(InkedArea, ASecondClearLeavesNothingOfASparseFigure) {
    for (const bool rescale : {false, true}) {
        SCOPED_TRACE(rescale ? "after a new scale" : "at scale 1");
        TCanvas canvas(120, 90);
        canvas.Brush.Color = clWhite;
        canvas.FillRect(canvas.ClipRect());
        canvas.Pen.Color = clBlack;
        canvas.Pen.Style = psDot;
        for (int32_t x = 10; x < 120; x += 25) {
            canvas.MoveTo(x, 0);
            canvas.LineTo(x, 90);
            canvas.MoveTo(0, x / 2);
            canvas.LineTo(120, x / 2);
        }
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 3;
        canvas.MoveTo(5, 85);
        canvas.LineTo(115, 7);
        canvas.Brush.Color = clYellow;
        canvas.FillRect(TRect{60, 60, 64, 66});
        if (rescale) canvas.SetScale(1.5);
        canvas.Brush.Color = clWhite;
        canvas.FillRect(canvas.ClipRect());
        const TBitmap& b = canvas.Bitmap();
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x)
                ASSERT_EQ(PixelToColor(b.Row(y)[x]), clWhite) << "at (" << x << ", " << y << ")";
    }
}

}  // namespace
