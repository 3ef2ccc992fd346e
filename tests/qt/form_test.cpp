// The component layer: form descriptions, alignment, ranged controls, key
// routing and the error display.

#include "qt_backend.h"
#include "model/component_fixture.h"

#include "errors.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TTestForm>();
        TFormLoader::Load(*form, kTestFormDescription);
    }
    void ShowAndSettle() {
        form->Show();
        QApplication::processEvents();
        QApplication::setActiveWindow(QtWidget(form.get()));
        QApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QtWidget(form.get());
        QTest::keyClick(target, key, mods);
    }

    ErrorRecorder errors;
    std::unique_ptr<TTestForm> form;
};

TEST_F(FormTest, LayoutAtDesignSize) {
    // Column on the right, client panel on the rest; inside the client
    // panel's 1-px bevel the two top panels stack and nothing else takes
    // room: the hidden bars leave no gap.
    EXPECT_EQ(form->Column->Left(), 628);
    EXPECT_EQ(form->Column->Width(), 109);
    EXPECT_EQ(form->Column->Height(), 427);
    EXPECT_EQ(form->Left->Width(), 628);
    EXPECT_EQ(form->Top1->Top(), 1);
    EXPECT_EQ(form->Top1->Left(), 1);
    EXPECT_EQ(form->Top1->Width(), 626);
    EXPECT_EQ(form->Top2->Top(), 42);
    EXPECT_EQ(form->Top2->Height(), 41);
    EXPECT_EQ(form->Go->Left(), 24);
    EXPECT_EQ(form->Go->Top(), 288);
    EXPECT_EQ(form->Foot->Top(), 427 - 1 - 50);
    EXPECT_EQ(form->Foot->Width(), 107);
    EXPECT_EQ(form->Quit->Left() + form->Quit->Width(), form->Foot->Width());
}

TEST_F(FormTest, LayoutFollowsTheWindowAndKeepsAnchors) {
    ShowAndSettle();  // the form is maximised on the 1600 x 1000 screen only if asked
    form->SetBounds(0, 0, 1600, 1000);
    form->Realign();
    EXPECT_EQ(form->Column->Left(), 1600 - 109);
    EXPECT_EQ(form->Left->Width(), 1600 - 109);
    EXPECT_EQ(form->Top2->Width(), 1600 - 109 - 2);
    EXPECT_EQ(form->Go->Left(), 24);
    EXPECT_EQ(form->Go->Top(), 288);
    EXPECT_EQ(form->Foot->Top(), 1000 - 1 - 50);
    EXPECT_EQ(form->Quit->Left(), 11);
}

TEST_F(FormTest, ShowingAHiddenControlTakesRoomAtOnce) {
    form->Bar->SetVisible(true);
    EXPECT_EQ(form->Bar->Left(), 1);
    EXPECT_EQ(form->Bar->Top(), 83);
    EXPECT_EQ(form->Bar->Width(), 33);
    form->Scroll->SetVisible(true);
    // Bottom comes before left: the bar now stops above the scroll bar.
    EXPECT_EQ(form->Scroll->Top(), 427 - 1 - 17);
    EXPECT_EQ(form->Bar->Top() + form->Bar->Height(), form->Scroll->Top());
}

TEST_F(FormTest, AlignedSizeIsRightStraightAfterAssignment) {
    auto* panel = new TPanel(form->Left);
    panel->SetParent(form->Left);
    panel->SetAlign(alClient);
    EXPECT_EQ(panel->Left(), 1);
    EXPECT_EQ(panel->Top(), 83);
    EXPECT_EQ(panel->Width(), 626);
    EXPECT_EQ(panel->Height(), 427 - 83 - 1);
}

TEST_F(FormTest, LoadingRaisesNoChangeEventAndBindsAfterProperties) {
    EXPECT_EQ(form->Bar->Position(), 20);
    EXPECT_EQ(form->changes, 0);
    EXPECT_EQ(form->Go->Tag, 0);
}

TEST_F(FormTest, TrackBarRaisesOnChangeOnlyForANewValueNestedInTheAssignment) {
    int positionSeen = 0;
    form->Bar->OnChange = [&](TObject*) { positionSeen = form->Bar->Position(); };
    form->Bar->SetPosition(40);
    EXPECT_EQ(positionSeen, 40);
    positionSeen = 0;
    form->Bar->SetPosition(40);
    EXPECT_EQ(positionSeen, 0);
    form->Bar->SetPosition(1000);  // clamped to Max, a change
    EXPECT_EQ(positionSeen, 63);
}

TEST_F(FormTest, ScrollBarClampsAssignmentsWithoutEvent) {
    int scrolls = 0;
    form->Scroll->OnScroll = [&](TObject*, TScrollCode, int32_t&) { ++scrolls; };
    struct Case {
        int32_t assigned, stored;
    };
    for (Case c : {Case{5, 5}, Case{300, 127}, Case{-300, -127}, Case{127, 127}}) {
        form->Scroll->SetPosition(c.assigned);
        EXPECT_EQ(form->Scroll->Position(), c.stored) << c.assigned;
    }
    EXPECT_EQ(scrolls, 0);
    form->Scroll->Scroll(scEndScroll, 3);
    EXPECT_EQ(scrolls, 1);
}

TEST_F(FormTest, FocusStartsOnTheOnlyTabStopAndTabKeepsIt) {
    ShowAndSettle();
    ASSERT_EQ(form->ActiveControl(), form->Go);
    Press(Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), form->Go);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), form->Go);
    EXPECT_TRUE(form->keysSeen.empty());
}

TEST_F(FormTest, EnterPressesTheFocusedButtonSpaceAndLettersDoNot) {
    ShowAndSettle();
    Press(Qt::Key_Return);
    EXPECT_EQ(form->goClicks, 1);
    EXPECT_TRUE(form->keysSeen.empty()) << "Enter is a dialog key";
    Press(Qt::Key_Space);
    Press(Qt::Key_A);
    Press(Qt::Key_Comma);
    EXPECT_EQ(form->goClicks, 1);
    EXPECT_EQ(form->keysSeen, (std::vector<Word>{VK_SPACE, 'A', VK_OTHER}));
}

TEST_F(FormTest, SpaceLeftByTheFormPressesTheFocusedButton) {
    ShowAndSettle();
    form->zeroKeys = false;
    Press(Qt::Key_Space);
    EXPECT_EQ(form->goClicks, 1);
}

TEST_F(FormTest, ArrowsMoveFocusAmongSiblingsAltArrowsReachTheForm) {
    ShowAndSettle();
    Press(Qt::Key_Down);
    EXPECT_EQ(form->ActiveControl(), form->Foot);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), form->Go);
    EXPECT_TRUE(form->keysSeen.empty());
    Press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form->keysSeen, (std::vector<Word>{VK_LEFT}));
    EXPECT_EQ(form->ActiveControl(), form->Go);
}

TEST_F(FormTest, ErrorInAHandlerIsShownAndTheProgramGoesOn) {
    ShowAndSettle();
    int before = 0;
    form->Go->OnClick = [&](TObject*) {
        ++before;
        throw EIntOverflow();
    };
    QTest::mouseClick(QtWidget(form->Go), Qt::LeftButton);
    QTest::mouseClick(QtWidget(form->Go), Qt::LeftButton);
    EXPECT_EQ(before, 2) << "the handler's change stays and the next click still arrives";
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"Integer overflow", "Integer overflow"}));
}

// Numbers, sets with spaces and empty items, comments, blank lines and
// Windows line ends read as they are meant.
TEST(FormDescription, ValuesReadAsMeant) {
    TTestForm form;
    TFormLoader::Load(form, "// a comment\r\nobject F: TTestForm\r\n\r\n  Tag = -2147483648\r\n"
              "  object Go: TButton\r\n    Tag = 007\r\n    Anchors = [ akTop , , akRight, ]\r\n  end\r\nend\r\n");
    EXPECT_EQ(form.Tag, INT32_MIN);
    EXPECT_EQ(form.Go->Tag, 7);
    EXPECT_EQ(form.Go->Anchors(), TAnchors(akTop | akRight));
}

TEST(FormDescription, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"unknown property", "object F: TTestForm\n  Colour = clRed\nend\n", "line 2: unknown property Colour"},
        {"unknown class", "object F: TTestForm\n  object Go: TLabel\n  end\nend\n", "line 2: unknown class TLabel"},
        {"no such field", "object F: TTestForm\n  object Nope: TPanel\n  end\nend\n", "line 2: no field Nope"},
        {"field of another class", "object F: TTestForm\n  object Go: TPanel\n  end\nend\n",
         "line 2: field Go is not a TPanel"},
        {"no such method", "object F: TTestForm\n  OnKeyDown = Missing\nend\n", "line 2: no method Missing"},
        {"property after binding",
         "object F: TTestForm\n  OnKeyDown = KeyDown\n  KeyPreview = True\nend\n",
         "line 3: property KeyPreview after an event binding"},
        {"missing end", "object F: TTestForm\n", "missing end"},
        {"bad string", "object F: TTestForm\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"number with a unit", "object F: TTestForm\n  Tag = 12px\nend\n", "line 2: bad number 12px"},
        {"lone minus", "object F: TTestForm\n  Tag = -\nend\n", "line 2: bad number -"},
        {"number beyond 64 bits", "object F: TTestForm\n  Tag = 9223372036854775808\nend\n",
         "line 2: bad number 9223372036854775808"},
        {"number beyond 32 bits", "object F: TTestForm\n  Tag = -2147483649\nend\n", "line 2: number out of range"},
        {"unterminated set", "object F: TTestForm\n  Anchors = [akTop\nend\n", "line 2: unterminated set"},
    };
    for (const Case& c : cases) {
        TTestForm form;
        try {
            TFormLoader::Load(form, c.text);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
