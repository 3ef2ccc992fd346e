// The surface's bitmap holds every pixel the script draws, so that the whole
// figure can be shown on any screen, scaled down where the window is small;
// and each problem's extent, which a small window fits, is what that
// problem's scenes draw.

#include "lesson_fixture.h"

#include "figure_extent.h"
#include "lesson_steps.h"

#include <algorithm>
#include <iterator>
#include <ostream>

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }

namespace {

// The pixels right of and below which no call of the log draws: line end
// points with the widest pen's reach, fill seeds, and text cells in the
// canvas's font.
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

// The problem a scene belongs to, by the table of problems.
std::size_t ProblemOf(int32_t scene) {
    std::size_t problem = 0;
    for (std::size_t p = 0; p < std::size(kProblemFigures); ++p)
        if (kProblemFigures[p].firstScene <= scene) problem = p;
    return problem;
}

TEST_F(LessonTest, EachProblemsExtentIsWhatItsScenesDrawOverTwoPasses) {
    // Each scene's calls are measured in the font the scene left, which is
    // the one its labels were set in: the third problem sets 14 points
    // before it draws, and the canvas keeps that size on the next pass.
    TPoint drawn[std::size(kProblemFigures)] = {};
    TPoint all;
    TCanvasCallLog log;
    Canvas().SetCallLog(&log);
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t step = 0; step < kStepsPerPass; ++step) {
            if (pass > 0 || step > 0) ClickNext();
            const TPoint e = DrawnExtent(log, Canvas());
            log.calls.clear();
            if (step == kClosingStep) {
                EXPECT_EQ(e, TPoint{}) << "the closing step draws nothing";
                continue;
            }
            TPoint& p = drawn[ProblemOf(step)];
            p = {std::max(p.X, e.X), std::max(p.Y, e.Y)};
            all = {std::max(all.X, e.X), std::max(all.Y, e.Y)};
        }
    }
    Canvas().SetCallLog(nullptr);
    for (std::size_t p = 0; p < std::size(kProblemFigures); ++p)
        EXPECT_EQ(kProblemFigures[p].extent, drawn[p]) << "problem " << p + 1;
    EXPECT_EQ(kFigureExtent, all);
    EXPECT_GE(Canvas().Width(), kFigureExtent.X);
    EXPECT_GE(Canvas().Height(), kFigureExtent.Y);
}

TEST_F(LessonTest, AProblemBeginsWhereTheQuestionChanges) {
    ASSERT_EQ(kProblemFigures[0].firstScene, 0);
    std::string question = form->PanelToi->Caption();
    for (int32_t step = 1; step < kStepsPerPass; ++step) {
        ClickNext();
        const bool first = std::any_of(std::begin(kProblemFigures), std::end(kProblemFigures),
                                       [&](const TProblemFigures& p) { return p.firstScene == step; });
        EXPECT_EQ(form->PanelToi->Caption() != question, first) << "step " << step;
        question = form->PanelToi->Caption();
        // The closing step keeps the last problem's extent.
        EXPECT_EQ(form->Image()->FitExtent(), FigureExtentOfStep(step)) << "step " << step;
    }
    EXPECT_EQ(FigureExtentOfStep(kClosingStep), std::end(kProblemFigures)[-1].extent);
}

}  // namespace
