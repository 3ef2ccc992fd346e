// Keys on the main form: "次へ" holds the focus from the start; Tab keeps it
// there, Enter presses it, arrows without Alt only move the focus within the
// column, and every other key ends in the form's key handler, which moves
// nothing for them and lets no control see them.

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
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
    };
    const TBitmap picture = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressKey(c.key, c.mods);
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
