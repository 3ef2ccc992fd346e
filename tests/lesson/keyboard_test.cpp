// Keys on the main form: "次へ" holds the focus from the start; Tab keeps it
// there, Enter presses it, arrows without Alt only move the focus within the
// column, the system's own keys are left to the system, and every other key
// ends in the form's key handler, which moves nothing for them and lets no
// control see them.

#include "qt_backend.h"
#include "lesson_fixture.h"

namespace {

const TPoint kSceneOrigin{150, 150};

class KeyboardTest : public LessonTest {
protected:
    // Nothing a key could have changed has changed.
    void ExpectUntouched(const TBitmap& picture) const {
        EXPECT_EQ(Tag(), 1);
        EXPECT_EQ(form->PanelHint->Caption(), "");
        EXPECT_EQ(Origin(), kSceneOrigin);
        EXPECT_EQ(form->CenterX(), 0.0);
        EXPECT_EQ(form->CenterY(), 0.0);
        EXPECT_EQ(Snapshot(), picture);
        EXPECT_TRUE(QtWidget(form)->isVisible());
    }
};

TEST_F(KeyboardTest, NextHoldsTheFocusFromTheStartAndTabKeepsItThere) {
    EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
    const TBitmap picture = Snapshot();
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
    ExpectUntouched(picture);
}

TEST_F(KeyboardTest, EnterPressesNext) {
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Tag(), 2);
    EXPECT_EQ(form->PanelHint->Caption(), "ヒント：\u3000３組の三角形はそれぞれ面積が等しい");
    PressKey(Qt::Key_Enter);  // the keypad's
    EXPECT_EQ(Tag(), 3);
    EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
}

TEST_F(KeyboardTest, OtherKeysPressNothingAndMoveNothing) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"a letter", Qt::Key_A, Qt::NoModifier},
        {"N for next", Qt::Key_N, Qt::NoModifier},
        {"a digit", Qt::Key_1, Qt::NoModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier},
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier},
    };
    const TBitmap picture = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressKey(c.key, c.mods);
        EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
        ExpectUntouched(picture);
    }
}

// The lesson's keys are accepted, so that they go no further; the system's
// and the browser's keys (zoom, reload, full screen, print, find, the
// address bar, closing the window) are left ignored for the system, and do
// nothing in the lesson.
TEST_F(KeyboardTest, TheSystemsKeysAreLeftToTheSystem) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool accepted;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"a letter", Qt::Key_A, Qt::NoModifier, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Ctrl+Space", Qt::Key_Space, ctrl, true},
        {"Ctrl+Q", Qt::Key_Q, ctrl, true},
        {"F4", Qt::Key_F4, Qt::NoModifier, true},
        {"Ctrl++", Qt::Key_Plus, ctrl | Qt::ShiftModifier, false},
        {"Ctrl+=", Qt::Key_Equal, ctrl, false},
        {"Ctrl+-", Qt::Key_Minus, ctrl, false},
        {"Ctrl+0", Qt::Key_0, ctrl, false},
        {"Ctrl and the keypad's +", Qt::Key_Plus, ctrl | Qt::KeypadModifier, false},
        {"F5", Qt::Key_F5, Qt::NoModifier, false},
        {"Ctrl+R", Qt::Key_R, ctrl, false},
        {"F11", Qt::Key_F11, Qt::NoModifier, false},
        {"Ctrl+P", Qt::Key_P, ctrl, false},
        {"Ctrl+F", Qt::Key_F, ctrl, false},
        {"Ctrl+L", Qt::Key_L, ctrl, false},
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier, false},
    };
    const TBitmap picture = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        EXPECT_EQ(press.isAccepted(), c.accepted);
        EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
        ExpectUntouched(picture);
    }
}

TEST_F(KeyboardTest, ArrowsWithoutAltMoveTheFocusBetweenNextAndTheClosePanel) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
        {"Shift+Ctrl+Down", Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier},
    };
    const TBitmap picture = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressKey(c.key, c.mods);
        EXPECT_EQ(form->ActiveControl(), form->PanelClose);
        PressKey(c.key, c.mods);
        EXPECT_EQ(form->ActiveControl(), form->ButtonNext);
        ExpectUntouched(picture);
    }
}

TEST_F(KeyboardTest, EnterWithTheFocusOffNextPressesNothing) {
    const TBitmap picture = Snapshot();
    PressKey(Qt::Key_Down);
    ASSERT_EQ(form->ActiveControl(), form->PanelClose);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Space);
    ExpectUntouched(picture);
    EXPECT_EQ(form->ActiveControl(), form->PanelClose);
}

}  // namespace
