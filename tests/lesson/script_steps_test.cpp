// The step counter of "次へ" and the panel texts of every step: eleven scenes,
// the closing text, then the script again from scene 0.

#include "lesson_fixture.h"
#include "lesson_steps.h"

#include <climits>
#include <iterator>

namespace {

// Checks "次へ" against a table holding, for each click, the counter it leaves and the captions of
// both panels. The table starts with the first click after start-up and ends with scene 0 drawn
// again, so it can be replayed without reopening the form. Other tests compare bitmaps and single
// pixels to see what a step clears, keeps or redraws, or write the counter directly to reach
// values that clicking does not. They all rely on the fixture having already shown scene 0, with
// the counter at 1.
constexpr const char* kProblem1 =
    "問題：\u3000長方形ABHGと長方形EBCF、どちらの面積が大きいでしょうか？";
constexpr const char* kProblem2 =
    "問題：\u3000長方形ABCDの面積の値と辺CDの長さの値はどちらが大きいでしょうか？";
constexpr const char* kProblem3 =
    "問題：\u3000線分CDの長さの値と長方形BCQPの面積の値が等しいようなP,Qはどこでしょうか？";
// The full-width spaces belong to the expected caption: the comparison is exact, so one more or
// one fewer fails scene 9.
constexpr const char* kCaseLarge =
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
    "BC≧１ の場合";
constexpr const char* kClosing = "終わり\u3000\u3000\u3000BPの長さ＝BDの傾き を確認してください";

struct Step {
    const char* what;
    // The counter names the step the next click will run: scene 1 leaves 2, the closing text
    // leaves 0 and scene 0 leaves 1.
    int32_t tagAfter;
    const char* toi;
    const char* hint;
};

// What each click shows, from the first click after start-up on.
const Step kSteps[] = {
    {"scene 1", 2, kProblem1, "ヒント：\u3000３組の三角形はそれぞれ面積が等しい"},
    {"scene 2", 3, kProblem1, "結論：\u3000２組の長方形は、それぞれ面積が等しい"},
    {"scene 3", 4, kProblem2, ""},
    {"scene 4", 5, kProblem2, "無理：\u3000単位（１の長さ）がわからないと値が決まりません"},
    {"scene 5", 6, kProblem2, "改題：\u3000３つの座標系で考えてください"},
    {"scene 6", 7, kProblem2,
     "\u3000\u3000\u3000長さ×１\u3000の長方形ABHGを作って、面積どうしを比べるとわかります"},
    {"scene 7", 8, kProblem3, ""},
    {"scene 8", 9, kProblem3, "ヒント：\u3000AG＝1 の長方形ABHGを作って考えます"},
    {"scene 9", 10, kProblem3, kCaseLarge},
    {"scene 10", 11, kProblem3,
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
     "BC≧１ の場合"
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
     "\u3000\u3000\u3000BC≦１ の場合"},
    {"closing", 0, kProblem3, kClosing},
    {"scene 0", 1, kProblem1, ""},
};
static_assert(std::size(kSteps) == kStepsPerPass, "every step of the script, the closing text, then scene 0 again");

using ScriptTest = LessonTest;

TEST_F(ScriptTest, StartUpShowsSceneZeroWithTheCounterAtOne) {
    EXPECT_EQ(Tag(), 1);
    EXPECT_EQ(form->PanelToi->Caption(), kProblem1);
    EXPECT_EQ(form->PanelHint->Caption(), "");
}

TEST_F(ScriptTest, TwoPassesShowEveryStepsTextsAndCountTheSteps) {
    // The second pass starts from the state the first one left, so it also catches captions that
    // carry over from the end of the script.
    for (int pass = 1; pass <= 2; ++pass) {
        for (const Step& step : kSteps) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", " << step.what);
            ClickNext();
            EXPECT_EQ(Tag(), step.tagAfter);
            EXPECT_EQ(form->PanelToi->Caption(), step.toi);
            EXPECT_EQ(form->PanelHint->Caption(), step.hint);
        }
    }
}

TEST_F(ScriptTest, TheClosingStepKeepsSceneTenAndTheNextClickClearsForSceneZero) {
    // Start-up has already shown scene 0, so ten clicks end on scene 10 with the counter at 11.
    ClickNext(10);
    const TBitmap scene10 = Snapshot();
    ClickNext();
    ASSERT_EQ(Tag(), 0);
    EXPECT_EQ(Snapshot(), scene10) << "the closing step draws nothing";

    ClickNext();
    EXPECT_EQ(Tag(), 1);
    // White pixels show that the old scenes are gone; the coloured ones below show that scene 0
    // was drawn, not just an empty surface.
    EXPECT_EQ(Pixel(890, 141), clWhite) << "scene 10's I is cleared";
    EXPECT_EQ(Pixel(350, 370), clWhite) << "scene 7's C is cleared";
    EXPECT_EQ(Pixel(70, 30), clRed) << "scene 0's A is drawn again";
    EXPECT_EQ(Pixel(270, 150), clBlue) << "scene 0's C is drawn again";
}

TEST_F(ScriptTest, SceneZeroLabelsAreTwelvePointOnTheFirstPassAndFourteenAfter) {
    // The height of the black pixels of the label "B", left of and below
    // B(70,150).
    auto labelBHeight = [this] {
        // Rows are scanned from the top down, so the first hit fixes the top and the last hit the
        // bottom. Both rows count: hits from 155 to 166 give 12. With no black pixel the result is
        // 0, which the check on the first height rejects.
        int top = -1, bottom = -1;
        for (int y = 151; y < 190; ++y)
            for (int x = 30; x < 69; ++x)
                if (Pixel(x, y) == clBlack) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    const int first = labelBHeight();
    // A whole pass returns to scene 0 by way of scene 7, whose font is then still in use.
    ClickNext(kStepsPerPass);
    ASSERT_EQ(Tag(), 1);
    const int second = labelBHeight();
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first) << "the font of scene 7 stays 14 points";
}

TEST_F(ScriptTest, AClickOnACounterOutsideTheScriptShowsTheClosingText) {
    struct Case {
        const char* what;
        int32_t tagBefore;
        int32_t tagAfter;
        const char* hint;
    };
    const Case cases[] = {
        {"after scene 10", 11, 0, kClosing},
        {"beyond the script", 57, 0, kClosing},
        {"one below zero", -1, 0, kClosing},
        {"negative", -40, 0, kClosing},
        {"zero starts the script", 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the counter, so the form need not be reopened. The last case
        // follows a closing text, so its empty hint also shows that the text is removed.
        form->ButtonNext->Tag = c.tagBefore;
        ClickNext();
        EXPECT_EQ(Tag(), c.tagAfter);
        EXPECT_EQ(form->PanelHint->Caption(), c.hint);
    }
}

TEST_F(ScriptTest, ACounterAtTheIntegerLimitReportsOverflowAndChangesNothing) {
    form->ButtonNext->Tag = INT32_MAX;
    const TBitmap before = Snapshot();
    ClickNext();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Integer overflow");
    // The expected message must be removed here, because the fixture's TearDown fails on any error
    // still recorded.
    errors.clear();
    EXPECT_EQ(Tag(), INT32_MAX);
    EXPECT_EQ(form->PanelToi->Caption(), kProblem1);
    EXPECT_EQ(form->PanelHint->Caption(), "");
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
