// The view record of the surface: where start-up leaves it, how a resize
// puts it back on the centre pixel, and how Ctrl-drags and Alt+arrows move
// it. Navigation moves the origin only; the picture is never redrawn.

#include "qt_backend.h"
#include "lesson_fixture.h"

#include <vector>

namespace {

// The surface of the maximised window on the 1600 x 1000 screen is
// 1489 x 916 pixels; its centre pixel is (1489 div 2, 916 div 2).
const TPoint kCentre{744, 458};
// Scene 0 sets its own origin after start-up.
const TPoint kSceneOrigin{150, 150};

TPoint FromCentre(int dx, int dy) { return {kCentre.X + dx, kCentre.Y + dy}; }

class ViewNavigationTest : public LessonTest {
protected:
    void ExpectView(TPoint origin, double centreX, double centreY) const {
        EXPECT_EQ(Origin(), origin);
        EXPECT_DOUBLE_EQ(form->CenterX(), centreX);
        EXPECT_DOUBLE_EQ(form->CenterY(), centreY);
    }
    // A resize event as the window system sends it, here to the same size.
    void ResizeToSameSize() {
        QWidget* w = QtWidget(form);
        QResizeEvent event(w->size(), w->size());
        QApplication::sendEvent(w, &event);
    }
};

TEST_F(ViewNavigationTest, StartUpSetsTheUnitAndRecordsTheWorldOriginAtTheCentrePixel) {
    EXPECT_EQ(form->Image()->Unit(), 40);
    EXPECT_EQ(form->TrackBarUnit->Position(), 40);
    EXPECT_EQ(form->CenterPixel(), kCentre);
    ExpectView(kSceneOrigin, 0, 0);
    EXPECT_FALSE(form->Dragging());

    // The record still says (0, 0) although scene 0 moved the origin: a
    // resize puts the world origin back on the centre pixel, where start-up
    // had it before scene 0 drew.
    const TBitmap picture = Snapshot();
    ResizeToSameSize();
    ExpectView(kCentre, 0, 0);
    EXPECT_EQ(Snapshot(), picture);
}

TEST_F(ViewNavigationTest, ResizesKeepTheRecordedCentreOnTheCentrePixelWithoutRedrawing) {
    PressKey(Qt::Key_Left, Qt::AltModifier);
    ClickNext();  // scene 1 sets its own origins; the record stays (-2, 0)
    const TBitmap picture = Snapshot();
    ResizeToSameSize();
    ExpectView(FromCentre(80, 0), -2, 0);

    // Restored, the surface is 626 x 343; the record moves to its centre.
    form->SetWindowState(wsNormal);
    Settle();
    ASSERT_EQ(form->Image()->Width(), 626);
    ASSERT_EQ(form->Image()->Height(), 343);
    EXPECT_EQ(form->CenterPixel(), Point(313, 171));
    ExpectView({313 + 80, 171}, -2, 0);

    form->SetWindowState(wsMaximized);
    Settle();
    EXPECT_EQ(form->CenterPixel(), kCentre);
    ExpectView(FromCentre(80, 0), -2, 0);
    EXPECT_EQ(Snapshot(), picture);
}

TEST_F(ViewNavigationTest, ACtrlDragMovesTheOriginWithTheMouseUntilARelease) {
    const TBitmap picture = Snapshot();
    Press(100, 100);
    EXPECT_TRUE(form->Dragging());
    ExpectView(kSceneOrigin, 0, 0);

    // 40 pixels right: the centre goes 1 unit to smaller x, and the first
    // move starts from the record, not from scene 0's origin.
    Move(140, 100);
    ExpectView(FromCentre(40, 0), -1, 0);
    // 40 pixels up: the centre goes 1 unit to larger y, the origin down.
    Move(140, 60);
    ExpectView(FromCentre(40, 40), -1, 1);

    Release(140, 60);
    EXPECT_FALSE(form->Dragging());
    Move(300, 300);
    ExpectView(FromCentre(40, 40), -1, 1);
    EXPECT_EQ(Snapshot(), picture);
}

TEST_F(ViewNavigationTest, WhatStartsAndEndsADrag) {
    enum Kind { kPress, kMove, kRelease };
    struct Mouse {
        Kind kind;
        int x, y;
        Qt::KeyboardModifiers mods = Qt::ControlModifier;
        Qt::MouseButton button = Qt::LeftButton;
    };
    struct Case {
        const char* what;
        std::vector<Mouse> events;
        TPoint origin;
        bool dragging;
    };
    const auto none = Qt::NoModifier;
    const Case cases[] = {
        {"a press without Ctrl starts none",
         {{kPress, 100, 100, none}, {kMove, 140, 100, none}}, kSceneOrigin, false},
        {"moves alone do nothing", {{kMove, 100, 100}, {kMove, 140, 100}}, kSceneOrigin, false},
        {"Ctrl with the right button drags too",
         {{kPress, 100, 100, Qt::ControlModifier, Qt::RightButton}, {kMove, 140, 100}},
         FromCentre(40, 0), true},
        {"letting go of Ctrl keeps the drag",
         {{kPress, 100, 100}, {kMove, 140, 100, none}}, FromCentre(40, 0), true},
        {"a press without Ctrl lets the drag go on from its point",
         {{kPress, 100, 100}, {kPress, 300, 300, none}, {kMove, 140, 100}}, FromCentre(40, 0), true},
        {"a second Ctrl press starts again from its own point",
         {{kPress, 100, 100}, {kPress, 300, 300}, {kMove, 340, 300}}, FromCentre(40, 0), true},
        {"a release of another button without Ctrl ends it",
         {{kPress, 100, 100}, {kRelease, 100, 100, none, Qt::RightButton}, {kMove, 140, 100}},
         kSceneOrigin, false},
        {"a move down takes the centre to smaller y",
         {{kPress, 100, 100}, {kMove, 100, 180}}, FromCentre(0, -80), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Reopen());
        const TBitmap picture = Snapshot();
        for (const Mouse& m : c.events) {
            switch (m.kind) {
            case kPress: Press(m.x, m.y, m.mods, m.button); break;
            case kMove: Move(m.x, m.y, m.mods); break;
            case kRelease: Release(m.x, m.y, m.mods, m.button); break;
            }
        }
        EXPECT_EQ(Origin(), c.origin);
        EXPECT_EQ(form->Dragging(), c.dragging);
        EXPECT_EQ(Snapshot(), picture);
    }
}

TEST_F(ViewNavigationTest, ADragBeyondTheIntegerRangeIsReportedAndMovesNothing) {
    // The origin would be 744 + 2147483000 pixels, one past the largest
    // Integer and more: the range error comes before anything is stored.
    Press(-2147000000, 100);
    Move(483000, 100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Range check error");
    errors.clear();
    ExpectView(kSceneOrigin, 0, 0);
    EXPECT_TRUE(form->Dragging());
    // The drag point was kept too: 40 pixels further the error repeats.
    Move(483040, 100);
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();

    Release(0, 0);
    Press(100, 100);
    Move(140, 100);
    ExpectView(FromCentre(40, 0), -1, 0);
}

TEST_F(ViewNavigationTest, AltArrowsMoveTheCentreTwoUnitsAndTwentyWithShift) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int originDx, originDy;  // from the centre pixel, after one press
        double centreX, centreY;
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Case cases[] = {
        {"Alt+Left", Qt::Key_Left, alt, 80, 0, -2, 0},
        {"Alt+Right", Qt::Key_Right, alt, -80, 0, 2, 0},
        {"Alt+Up", Qt::Key_Up, alt, 0, -80, 0, -2},
        {"Alt+Down", Qt::Key_Down, alt, 0, 80, 0, 2},
        {"Alt+Shift+Left", Qt::Key_Left, alt | Qt::ShiftModifier, 800, 0, -20, 0},
        {"Alt+Shift+Up", Qt::Key_Up, alt | Qt::ShiftModifier, 0, -800, 0, -20},
        {"Alt+Ctrl+Right, Ctrl changes nothing", Qt::Key_Right, alt | Qt::ControlModifier, -80, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Reopen());
        const TBitmap picture = Snapshot();
        // The first press starts from the record, not from scene 0's origin;
        // the second finds them matching and moves the origin by one step.
        PressKey(c.key, c.mods);
        ExpectView(FromCentre(c.originDx, c.originDy), c.centreX, c.centreY);
        PressKey(c.key, c.mods);
        ExpectView(FromCentre(2 * c.originDx, 2 * c.originDy), 2 * c.centreX, 2 * c.centreY);
        EXPECT_EQ(Snapshot(), picture);
        EXPECT_EQ(Tag(), 1);
    }
}

}  // namespace
