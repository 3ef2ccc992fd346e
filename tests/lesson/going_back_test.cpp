// Page Down and Page Up on the main form: Page Down is "次へ", Page Up goes
// back one step and shows what playing forward showed at that step, and from
// step 0 it does nothing.

#include "qt_backend.h"
#include "lesson_fixture.h"
#include "lesson_steps.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>
#include <vector>

namespace {

// What a step shows: the figure's pixels, the panels' captions, the
// figure's name and description for screen readers, and the step counter.
struct Shown {
    TBitmap picture;
    std::string question, hint, name, description;
    int32_t tag;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "tag " << s.tag << ", hint \"" << s.hint << "\", name \"" << s.name << "\"";
}

class GoingBackTest : public LessonTest {
protected:
    Shown Now() const {
        QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(QtWidget(form->Image()));
        return {Snapshot(),
                form->PanelToi->Caption(),
                form->PanelHint->Caption(),
                figure->text(QAccessible::Name).toStdString(),
                figure->text(QAccessible::Description).toStdString(),
                Tag()};
    }
    // Each step of one pass as "次へ" shows it from start-up.
    std::vector<Shown> PlayForward() {
        std::vector<Shown> steps{Now()};
        for (int32_t s = 1; s < kStepsPerPass; ++s) {
            ClickNext();
            steps.push_back(Now());
        }
        return steps;
    }
};

TEST_F(GoingBackTest, EachStepReachedByGoingBackIsTheStepPlayedForward) {
    const std::vector<Shown> forward = PlayForward();
    // From the closing step back to step 0, one Page Up at a time.
    for (int32_t s = kClosingStep - 1; s >= 0; --s) {
        PressKey(Qt::Key_PageUp);
        EXPECT_EQ(Now(), forward[s]) << "back to step " << s;
    }
}

TEST_F(GoingBackTest, BackAfterForwardFromTheMiddleOfThePass) {
    const std::vector<Shown> forward = PlayForward();
    for (int32_t s = 1; s < kStepsPerPass; ++s) {
        SCOPED_TRACE(s);
        Reopen();
        ClickNext(s);
        PressKey(Qt::Key_PageUp);
        EXPECT_EQ(Now(), forward[s - 1]);
        PressKey(Qt::Key_PageDown);
        EXPECT_EQ(Now(), forward[s]);
    }
}

TEST_F(GoingBackTest, PageUpAtStepZeroDoesNothing) {
    const Shown start = Now();
    PressKey(Qt::Key_PageUp);
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
    // Step 0 of the next pass, after the closing step, does not go back into
    // the pass before.
    ClickNext(kStepsPerPass);
    const Shown again = Now();
    EXPECT_EQ(Tag(), 1);
    PressKey(Qt::Key_PageUp);
    EXPECT_EQ(Now(), again);
}

TEST_F(GoingBackTest, PageDownPlaysTheNextStepAsNextDoes) {
    const std::vector<Shown> forward = PlayForward();
    Reopen();
    for (int32_t s = 1; s < kStepsPerPass; ++s) {
        PressKey(Qt::Key_PageDown);
        EXPECT_EQ(Now(), forward[s]) << "step " << s;
    }
    PressKey(Qt::Key_PageDown);
    EXPECT_EQ(Tag(), 1) << "after the closing step, the next pass";
    EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
}

TEST_F(GoingBackTest, WithCtrlOrAltThePageKeysDoNothing) {
    const Shown start = Now();
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::KeyboardModifiers(Qt::AltModifier)}) {
        PressKey(Qt::Key_PageDown, mods);
        EXPECT_EQ(Now(), start);
    }
}

}  // namespace

namespace {

// A step asked for at start (--step, ?step=) opens the lesson at that step
// as playing forward shows it.
TEST_F(GoingBackTest, AStepAskedForAtStartIsTheStepPlayedForward) {
    const std::vector<Shown> forward = PlayForward();
    for (int32_t s = 0; s < kStepsPerPass; ++s) {
        AskStartStep(s);
        Reopen();
        AskStartStep(std::nullopt);
        EXPECT_EQ(Now(), forward[s]) << "opened at step " << s;
    }
}

TEST_F(GoingBackTest, OnlyTheLessonsStepsAreRead) {
    EXPECT_EQ(ReadStep("0"), 0);
    EXPECT_EQ(ReadStep(std::to_string(kClosingStep)), kClosingStep);
    for (const char* text : {"", "-1", "01", "1.0", "+1", " 1", "x", "99999999999"})
        EXPECT_EQ(ReadStep(text), std::nullopt) << "'" << text << "'";
    EXPECT_EQ(ReadStep(std::to_string(kClosingStep + 1)), std::nullopt);
}

}  // namespace
