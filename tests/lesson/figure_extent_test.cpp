// The surface's bitmap holds every pixel the script draws, so that the whole
// figure can be shown on any screen, scaled down where the window is small.

#include "lesson_fixture.h"

#include "figure_extent.h"

#include <algorithm>

#include <ostream>

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }

namespace {

// The pixels right of and below which no scene draws, over two passes of the
// script, from the canvas calls: line end points with the widest pen's
// reach, fill seeds, and text cells in the largest label font.
TPoint DrawnExtent(const TCanvasCallLog& log, const TCanvas& canvas) {
    constexpr int32_t kWidestPenReach = 1;  // a 3-pixel pen reaches 1 pixel past its path
    TPoint extent;
    for (const TCanvasCall& c : log.calls) {
        int32_t right = c.X + 1, bottom = c.Y + 1;
        if (c.kind == TCanvasCall::MoveTo || c.kind == TCanvasCall::LineTo) {
            right += kWidestPenReach;
            bottom += kWidestPenReach;
        } else if (c.kind == TCanvasCall::TextOut) {
            right = c.X + canvas.TextWidth(c.text);
            bottom = c.Y + canvas.TextHeight(c.text);
        }
        extent.X = std::max(extent.X, right);
        extent.Y = std::max(extent.Y, bottom);
    }
    return extent;
}

TEST_F(LessonTest, TheBitmapHoldsTheExtentOfEveryFigureOfTheScript) {
    TCanvasCallLog log;
    Canvas().SetCallLog(&log);
    ClickNext(24);
    Canvas().SetCallLog(nullptr);
    // From the third problem on the labels are 14 points, the largest the
    // script uses, and the canvas keeps that size.
    EXPECT_EQ(Canvas().Font.Size, 14);
    EXPECT_EQ(DrawnExtent(log, Canvas()), kFigureExtent);
    EXPECT_GE(Canvas().Width(), kFigureExtent.X);
    EXPECT_GE(Canvas().Height(), kFigureExtent.Y);
}

}  // namespace
