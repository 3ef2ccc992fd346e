// The first problem's figures where they land with the unit of 40 pixels:
// scene 0 at origin (150, 150), the copies of scene 1 in the band y 230 to
// 350 and those of scene 2 in the band y 430 to 550.

#include "figure_probes.h"
#include "qt_convert.h"

namespace {

using Problem1FigureTest = FigureTest;

// No click is needed here, because scene 0 is already on the surface when the test starts. The
// points follow from the origin at H and 40 pixels to the unit: D lies 3 units right and 3 up, so
// at (150 + 120, 150 - 120) = (270, 30).
TEST_F(Problem1FigureTest, SceneZeroOutlinesAbhgInRedAndEbcfInBlueOverTheBlackFigure) {
    // A(70,30)  G(150,30)      D(270,30)
    //     +-------+-----------/+
    //     | red   |       /    |
    // E(70,102)---I(150,102)---F       blue EF, and blue E-B-C-F
    //     |   /   |            |
    //     +-------+------------+
    // B(70,150)  H(150,150)    C(270,150)
    ExpectPixels({
        {"A, corner of the red ABHG", 70, 30, {clRed}},
        {"G, corner of the red ABHG", 150, 30, {clRed}},
        {"D, corner of the black rectangle only", 270, 30, {clBlack}},
        {"C, corner of the blue EBCF", 270, 150, {clBlue}},
        {"B, blue drawn over red", 70, 150, {clBlue}},
        {"H, blue BC over the red BH", 150, 150, {clBlue}},
        {"I, blue EF over the red GH", 150, 102, {clBlue}},
        {"E", 70, 102, {clBlue}},
        {"F", 270, 102, {clBlue}},
        {"GH between G and I", 150, 60, {clRed}},
        {"diagonal BD between I and D", 210, 66, {clBlack}},
        {"side DA", 210, 30, {clBlack}},
        {"inside ABHG", 110, 60, {clWhite}},
    });
    ExpectHatches({{"outlines only, no fill", Box16(90, 45), Hatch::None, Hatch::None}});
}

TEST_F(Problem1FigureTest, SceneOneHatchesThreePairsOfTrianglesAndKeepsSceneZero) {
    // Taken before the click, because scene 1 is drawn on the same surface. The comparison covers
    // rows 0 to 199 only and so stays clear of the copies, which start at row 230.
    const TBitmap before = Snapshot();
    ClickNext();
    // Scene 0's figure above the band is untouched.
    EXPECT_EQ(QtImageView(Snapshot()).copy(0, 0, 400, 200), QtImageView(before).copy(0, 0, 400, 200));
    // The copies are scene 0's figure moved 200 pixels down and 0, 250 or 500 to the right:
    // I(150,102) becomes (400,302) in copy 2, and D(270,30) becomes (770,230) in copy 3.
    ExpectPixels({
        {"copy 1: A", 70, 230, {clRed}},
        {"copy 1: C", 270, 350, {clBlue}},
        {"copy 2: I", 400, 302, {clBlue}},
        {"copy 3: D", 770, 230, {clBlue}},
    });
    // The first Hatch is what the box must show in red, the second in blue. Each filled triangle
    // is probed near its right angle, away from the diagonal it shares with the other colour.
    ExpectHatches({
        {"copy 1: red ABD", Box16(80, 240), Hatch::Full, Hatch::None},
        {"copy 1: blue BCD", Box16(230, 320), Hatch::None, Hatch::Full},
        {"between copies 1 and 2", Box16(290, 260), Hatch::None, Hatch::None},
        {"copy 2: red IEB", Box16(324, 306), Hatch::Full, Hatch::None},
        {"copy 2: blue IHB", Box16(380, 330), Hatch::None, Hatch::Full},
        {"copy 2: AEIG is not filled", Box16(340, 250), Hatch::None, Hatch::None},
        {"copy 3: red IGD", Box16(656, 236), Hatch::Full, Hatch::None},
        {"copy 3: blue IFD", Box16(750, 282), Hatch::None, Hatch::Full},
        {"copy 3: EBHI is not filled", Box16(574, 305), Hatch::None, Hatch::None},
        {"below the band", Box16(200, 380), Hatch::None, Hatch::None},
    });
}

TEST_F(Problem1FigureTest, SceneTwoHatchesTwoPairsOfRectangles) {
    ClickNext(2);
    ExpectPixels({
        {"copy 1: A", 70, 430, {clRed}},
        {"copy 1: C", 270, 550, {clBlue}},
        {"copy 2: G", 400, 430, {clRed}},
        {"copy 2: F", 520, 502, {clBlue}},
    });
    // In copy 2 the red ABHG spans y 430 to 550 and the blue EBCF y 502 to 550, so they overlap in
    // EBHI. Blue is drawn last there, which is why red is expected as Under and not as None.
    ExpectHatches({
        {"copy 1: red AEIG", Box16(85, 440), Hatch::Full, Hatch::None},
        {"copy 1: blue IHCF", Box16(200, 515), Hatch::None, Hatch::Full},
        {"copy 1: GDFI is not filled", Box16(230, 470), Hatch::None, Hatch::None},
        {"copy 2: red ABHG above EF", Box16(335, 440), Hatch::Full, Hatch::None},
        {"copy 2: EBHI, blue over red", Box16(340, 506), Hatch::Under, Hatch::Full},
        {"copy 2: blue IHCF", Box16(450, 515), Hatch::None, Hatch::Full},
        {"copy 2: GDFI is not filled", Box16(410, 436), Hatch::None, Hatch::None},
        {"right of copy 2", Box16(540, 480), Hatch::None, Hatch::None},
    });
}

}  // namespace
