// The second problem's figures with the unit of 40 pixels: ABCD from
// A(480,122) to C(560,310) in scenes 3 and 4, then three coordinate systems
// 350 pixels apart whose grids span x 130-410, 480-760 and 830-1110 and
// y 90-370, and in scene 6 the red ABHG one unit of each system wide.

#include "figure_probes.h"

namespace {

using Problem2FigureTest = FigureTest;

TEST_F(Problem2FigureTest, ScenesThreeAndFourDrawTheSameBlueRectangleWithARedSideCd) {
    ClickNext(3);
    ExpectPixels({
        {"A", 480, 122, {clBlue}},
        {"B", 480, 310, {clBlue}},
        {"C, where the red CD starts", 560, 310, {clRed}},
        {"D, where the red CD ends", 560, 122, {clRed, clBlue}},
        {"AB", 480, 216, {clBlue}},
        {"CD", 560, 216, {clRed}},
        {"scene 2 is cleared", 70, 430, {clWhite}},
    });
    ExpectHatches({
        {"inside ABCD", Box16(500, 200), Hatch::None, Hatch::Full},
        {"above AD", Box16(500, 95), Hatch::None, Hatch::None},
        {"right of CD", Box16(580, 200), Hatch::None, Hatch::None},
        {"below BC", Box16(500, 330), Hatch::None, Hatch::None},
    });
    const TBitmap scene3 = Snapshot();
    ClickNext();
    EXPECT_EQ(Snapshot(), scene3) << "scene 4 clears and draws the same picture";
}

TEST_F(Problem2FigureTest, SceneFiveDrawsThreeGridsWithStepsOneTwoAndFour) {
    ClickNext(5);
    struct System {
        const char* what;
        int left, right;  // the grid's extent in x
        int gridColumn;   // a grid line that no figure covers at its ends
        int gridRow;
        int emptyColumn;  // no multiple of the step: no vertical grid line
        TRect hatchBox;   // inside this system's ABCD
    };
    const System systems[] = {
        {"system 1, step 1", 130, 410, 190, 110, 170, Box16(250, 200)},
        {"system 2, step 2", 480, 760, 740, 110, 540, Box16(600, 200)},
        {"system 3, step 4", 830, 1110, 1010, 190, 890, Box16(950, 200)},
    };
    for (const System& s : systems) {
        SCOPED_TRACE(s.what);
        const auto rows = GreyRows(s.gridColumn, 0, 600);
        EXPECT_NEAR(rows.first, 90, kDotSlack);
        EXPECT_NEAR(rows.second, 370, kDotSlack);
        const auto columns = GreyColumns(s.gridRow, s.left - 30, s.right + 30);
        EXPECT_NEAR(columns.first, s.left, kDotSlack);
        EXPECT_NEAR(columns.second, s.right, kDotSlack);
        // Rows 112 to 148 lie strictly between world y 5 and 6, where no
        // system has a horizontal grid line.
        EXPECT_EQ(GreyRows(s.emptyColumn, 112, 148).first, -1) << "no grid line at x " << s.emptyColumn;
        ExpectHatches({{"ABCD", s.hatchBox, Hatch::None, Hatch::Full}});
    }
    ExpectPixels({
        {"system 1: A", 230, 122, {clBlue}},
        {"system 2: C", 660, 310, {clRed}},
        {"system 3: y axis at the origin", 850, 250, {clBlack}},
        {"system 3: x axis at the origin", 950, 350, {clBlack}},
    });
    ExpectHatches({{"scene 4's rectangle is cleared", Box16(510, 200), Hatch::None, Hatch::None}});
}

TEST_F(Problem2FigureTest, SceneSixAddsTheRedRectangleOneUnitOfEachSystemWide) {
    ClickNext(6);
    ExpectPixels({
        {"system 1: G", 270, 122, {clRed}},
        {"system 1: H", 270, 310, {clRed}},
        {"system 2: G on D", 660, 122, {clRed}},
        {"system 3: G beyond CD", 1090, 122, {clRed}},
        {"system 3: H beyond CD", 1090, 310, {clRed}},
    });
    ExpectHatches({
        {"system 1: left half of ABCD", Box16(240, 200), Hatch::Full, Hatch::Under},
        {"system 1: right half of ABCD", Box16(280, 200), Hatch::None, Hatch::Full},
        {"system 2: left half of ABCD", Box16(590, 200), Hatch::Full, Hatch::Under},
        {"system 2: right half of ABCD", Box16(635, 200), Hatch::Full, Hatch::Under},
        {"system 3: ABCD", Box16(950, 200), Hatch::Full, Hatch::Under},
        {"system 3: beyond CD", Box16(1040, 200), Hatch::Full, Hatch::None},
        {"system 3: beyond GH", Box16(1095, 200), Hatch::None, Hatch::None},
    });
    // H(270,310) of system 1 has its label below and left; H(1090,310) of
    // system 3 has it centred below.
    ExpectInk({
        {"system 1: left of H", TRect{252, 313, 269, 335}, true},
        {"system 1: right of H", TRect{272, 313, 290, 335}, false},
        {"system 3: left half below H", TRect{1078, 313, 1090, 335}, true},
        {"system 3: right half below H", TRect{1091, 313, 1103, 335}, true},
    });
}

}  // namespace
