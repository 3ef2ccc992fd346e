// The third problem's figures with the unit of 40 pixels: two systems with
// steps 2 and 4 at origins (150, 450) and (650, 450), grids over x 130-530
// and 630-1030, y 70-470; ABCD from A(230,198) to C(350,370) in system 1,
// P and Q at (230,255) and (350,255) in scene 9, I at (890,141) in scene 10.

#include "figure_probes.h"

namespace {

using Problem3FigureTest = FigureTest;

TEST_F(Problem3FigureTest, SceneSevenDrawsTheRectangleInTwoGridsWithStepsTwoAndFour) {
    ClickNext(7);
    struct System {
        const char* what;
        int left, right;
        // A column and a row that do carry grid lines in the system: column 970 is (970 - 650) /
        // 40 = 8 units from the origin and row 130 is (450 - 130) / 40 = 8 units above it, a
        // multiple of both steps.
        int gridColumn, gridRow;
        // A column that the step skips: x 890 is (890 - 650) / 40 = 6 units from the origin, no
        // multiple of 4.
        int emptyColumn;
    };
    const System systems[] = {
        {"system 1, step 2", 130, 530, 470, 130, 190},
        {"system 2, step 4", 630, 1030, 970, 130, 890},
    };
    for (const System& s : systems) {
        SCOPED_TRACE(s.what);
        const auto rows = GreyRows(s.gridColumn, 0, 700);
        EXPECT_NEAR(rows.first, 70, kDotSlack);
        EXPECT_NEAR(rows.second, 470, kDotSlack);
        // The search starts 30 pixels outside the grid, so a line that runs too far is noticed. It
        // must not reach the neighbouring grid: system 1 is searched up to x 560, and system 2
        // begins at 630.
        const auto columns = GreyColumns(s.gridRow, s.left - 30, s.right + 30);
        EXPECT_NEAR(columns.first, s.left, kDotSlack);
        EXPECT_NEAR(columns.second, s.right, kDotSlack);
        // Rows 212 to 288 lie strictly between world y 2 and 4, where
        // neither system has a horizontal grid line.
        EXPECT_EQ(GreyRows(s.emptyColumn, 212, 288).first, -1) << "no grid line at x " << s.emptyColumn;
    }
    // Two lines of different colour meet at D, so either colour is accepted there.
    ExpectPixels({
        {"system 1: A", 230, 198, {clBlack}},
        {"system 1: B, where the blue BC starts", 230, 370, {clBlue}},
        {"system 1: C, where the red CD starts", 350, 370, {clRed}},
        {"system 1: D", 350, 198, {clBlack, clRed}},
        {"system 1: diagonal BD", 290, 284, {clBlack}},
        {"system 2: A", 730, 198, {clBlack}},
        {"system 2: C", 850, 370, {clRed}},
    });
    ExpectHatches({
        {"no fill in system 1", Box16(250, 220), Hatch::None, Hatch::None},
        {"scene 6's red hatch is cleared", Box16(1040, 200), Hatch::None, Hatch::None},
    });
}

TEST_F(Problem3FigureTest, SceneEightHatchesAbhgOneUnitOfEachSystemWide) {
    ClickNext(8);
    // H shows which line is drawn last. In system 1 it lies on BC, which ends at x 350, and takes
    // its blue; in system 2 it lies at x 890, beyond C at 850, and stays red.
    ExpectPixels({
        {"system 1: G on AD", 310, 198, {clRed}},
        {"system 1: H on the redrawn blue BC", 310, 370, {clBlue}},
        {"system 2: G beyond D", 890, 198, {clRed}},
        {"system 2: H beyond C", 890, 370, {clRed}},
    });
    ExpectHatches({
        {"system 1: ABHG", Box16(250, 220), Hatch::Full, Hatch::None},
        {"system 1: right of GH", Box16(313, 212), Hatch::None, Hatch::None},
        {"system 2: between CD and GH", Box16(860, 250), Hatch::Full, Hatch::None},
        {"system 2: right of GH", Box16(900, 250), Hatch::None, Hatch::None},
    });
}

TEST_F(Problem3FigureTest, SceneNineHatchesBcqpInsideAbcd) {
    ClickNext(9);
    // P is placed so that the area BCQP equals the length CD. One unit of system 1 is 80 pixels,
    // so BC = 120 / 80 = 1.5; CD is 172 pixels high, and 172 / 1.5 is about 115, which puts P at y
    // 370 - 115 = 255.
    ExpectPixels({
        {"P on AB", 230, 255, {clBlue}},
        {"Q on CD", 350, 255, {clBlue}},
        {"B", 230, 370, {clBlue}},
    });
    ExpectHatches({
        {"BCQP left of GH, over ABHG", Box16(250, 300), Hatch::Under, Hatch::Full},
        {"BCQP right of GH", Box16(320, 300), Hatch::None, Hatch::Full},
        {"ABHG above PQ", Box16(250, 220), Hatch::Full, Hatch::None},
        {"above PQ right of GH", Box16(313, 212), Hatch::None, Hatch::None},
    });
    ExpectInk({
        {"label P left of P", TRect{205, 248, 225, 263}, true},
        {"label Q right of Q", TRect{356, 248, 377, 263}, true},
    });
}

TEST_F(Problem3FigureTest, SceneTenExtendsTheDiagonalToIAndHatchesBcqpAboveAbcd) {
    ClickNext(10);
    // In system 2 a unit is 160 pixels and BC only 0.75, so BP = 172 / 0.75, about 229 pixels, and
    // P rises above A to y 141. The diagonal BD, extended to GH at x 890, reaches the same height:
    // 160 * 172 / 120 is also about 229.
    ExpectPixels({
        {"I, where the black lines start", 890, 141, {clBlack}},
        {"P above A", 730, 141, {clBlue}},
        {"Q above D", 850, 141, {clBlue}},
        {"IQ", 870, 141, {clBlack}},
        {"IG", 890, 170, {clBlack}},
    });
    ExpectHatches({
        {"BCQP above AD", Box16(760, 150), Hatch::None, Hatch::Full},
        {"BCQP over ABHG", Box16(760, 250), Hatch::Under, Hatch::Full},
        {"ABHG beyond CD", Box16(860, 250), Hatch::Full, Hatch::None},
        {"triangle QDI", Box16(854, 146), Hatch::None, Hatch::None},
        {"above PQ", Box16(760, 110), Hatch::None, Hatch::None},
        {"scene 9's BCQP stays", Box16(320, 300), Hatch::None, Hatch::Full},
    });
    // With P and Q above AD their labels move above the points; in scene 9 they stood to the left
    // and right. The last probe makes sure that P has no label on its left here.
    ExpectInk({
        {"label P above P", TRect{722, 118, 739, 139}, true},
        {"label Q above Q", TRect{842, 118, 859, 139}, true},
        {"nothing left of P", TRect{700, 130, 721, 152}, false},
    });
}

}  // namespace
