// Input no learner means, on each exploration: a drag let go outside the
// window, a release that never came, moves far faster and farther than a
// hand makes them, the window resized in the middle of a drag, and the
// slider driven to and beyond its ends. Whatever comes, the quantity stays
// on its path, every number shown is one, and nothing is raised.

#include "qt_backend.h"
#include "exploration_cases.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <limits>
#include <sstream>

namespace {

using ExploreBadInputTest = ExplorationTest;

// Where the pointer goes, in the figure's pixels: outside the window on
// every side, and out to the ends of what a coordinate holds.
const QPointF kFarAway[] = {
    {-500, 100},          {5000, 100},          {100, -500},          {100, 5000},
    {-2147483648.0, 0},   {2147483647.0, 0},    {2147483647.75, 10},  {-2147483649.25, 10},
    {1e15, -1e15},        {-1e300, 1e300},      {0.5, 0.5},           {-0.25, 639.75},
};

std::string At(const QPointF& p) {
    std::ostringstream out;
    out.precision(17);
    out << "(" << p.x() << ", " << p.y() << ")";
    return out.str();
}

TEST_P(ExploreBadInputTest, ADragLetGoOutsideTheWindowEndsThere) {
    const std::vector<TPoint> grips = GetParam().grips(*form);
    for (const TPoint grip : grips) {
        for (const QPointF& away : kFarAway) {
            const std::string where = "a drag from the grip to " + At(away);
            Mouse(QEvent::MouseButtonPress, grip.X, grip.Y, Qt::LeftButton, Qt::LeftButton);
            Mouse(QEvent::MouseMove, away.x(), away.y(), Qt::NoButton, Qt::LeftButton);
            ASSERT_NO_FATAL_FAILURE(ExpectIntact(where));
            Mouse(QEvent::MouseButtonRelease, away.x(), away.y(), Qt::LeftButton, Qt::NoButton);
            const int32_t released = Bar().Position();
            // The pointer comes back over the figure with no button held.
            Mouse(QEvent::MouseMove, grip.X + 37, grip.Y, Qt::NoButton, Qt::NoButton);
            Mouse(QEvent::MouseMove, grip.X - 61, grip.Y + 5, Qt::NoButton, Qt::NoButton);
            EXPECT_EQ(Bar().Position(), released) << where << ": after the release a move takes nothing";
            Bar().Moved((Bar().Min() + Bar().Max()) / 2);
            ASSERT_NO_FATAL_FAILURE(ExpectIntact(where));
        }
    }
}

TEST_P(ExploreBadInputTest, AMoveWithoutTheButtonEndsADragWhoseReleaseNeverCame) {
    for (const TPoint grip : GetParam().grips(*form)) {
        Mouse(QEvent::MouseButtonPress, grip.X, grip.Y, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, grip.X + 40, grip.Y, Qt::NoButton, Qt::LeftButton);
        const int32_t dragged = Bar().Position();
        // The button was let go outside, and the window never heard of it.
        Mouse(QEvent::MouseMove, grip.X - 80, grip.Y, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseMove, grip.X - 120, grip.Y, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(Bar().Position(), dragged) << "a hovering pointer moves nothing";
        ASSERT_NO_FATAL_FAILURE(ExpectIntact("a lost release"));
        Bar().Moved((Bar().Min() + Bar().Max()) / 2);
    }
}

// A tap away from the point, with no hover between the lost release and
// it (a finger's), takes nothing: the drag before it is over.
TEST_P(ExploreBadInputTest, APressAwayFromThePointAfterALostReleaseDragsNothing) {
    for (const TPoint grip : GetParam().grips(*form)) {
        Mouse(QEvent::MouseButtonPress, grip.X, grip.Y, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, grip.X + 40, grip.Y, Qt::NoButton, Qt::LeftButton);
        // Far from every point of the figure: its top left corner.
        Mouse(QEvent::MouseButtonPress, 2, 2, Qt::LeftButton, Qt::LeftButton);
        const int32_t pressed = Bar().Position();
        Mouse(QEvent::MouseMove, grip.X - 80, grip.Y - 60, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(Bar().Position(), pressed) << "a press away from the point took the lost drag on";
        Mouse(QEvent::MouseButtonRelease, grip.X - 80, grip.Y - 60, Qt::LeftButton, Qt::NoButton);
        ASSERT_NO_FATAL_FAILURE(ExpectIntact("a press after a lost release"));
        Bar().Moved((Bar().Min() + Bar().Max()) / 2);
    }
}

TEST_P(ExploreBadInputTest, MovesFasterAndFartherThanAHandKeepTheQuantityOnItsPath) {
    // A press anywhere (on a grip, where nothing is taken, and at the ends
    // of the coordinates), then jumps between the ends of the coordinates
    // with no move between.
    std::vector<QPointF> presses{{5, 5}};
    for (const TPoint grip : GetParam().grips(*form)) presses.emplace_back(grip.X, grip.Y);
    for (const QPointF& away : kFarAway) presses.push_back(away);
    for (const QPointF& press : presses) {
        Mouse(QEvent::MouseButtonPress, press.x(), press.y(), Qt::LeftButton, Qt::LeftButton);
        for (int round = 0; round < 3; ++round)
            for (const QPointF& away : kFarAway) {
                Mouse(QEvent::MouseMove, away.x(), away.y(), Qt::NoButton, Qt::LeftButton);
                ASSERT_NO_FATAL_FAILURE(ExpectIntact("a jump to " + At(away)));
            }
        Mouse(QEvent::MouseButtonRelease, 0, 0, Qt::LeftButton, Qt::NoButton);
        Bar().Moved((Bar().Min() + Bar().Max()) / 2);
    }
}

TEST_P(ExploreBadInputTest, AResizeInTheMiddleOfADragLeavesTheFigureWhole) {
    const int32_t width = Image().Canvas().Width(), height = Image().Canvas().Height();
    std::vector<TPoint> presses = GetParam().grips(*form);
    presses.push_back({5, 5});
    for (const TPoint press : presses) {
        Mouse(QEvent::MouseButtonPress, press.X, press.Y, Qt::LeftButton, Qt::LeftButton);
        int dx = 0;
        for (const QSize size : {QSize(1, 1), QSize(4000, 3000), QSize(480, 380), QSize(1600, 1000)}) {
            QtWidget(form)->resize(size);
            QApplication::processEvents();
            dx += 33;
            Mouse(QEvent::MouseMove, press.X + dx, press.Y, Qt::NoButton, Qt::LeftButton);
            std::ostringstream where;
            where << "a move after a resize to " << size.width() << " x " << size.height();
            ASSERT_NO_FATAL_FAILURE(ExpectIntact(where.str()));
        }
        Mouse(QEvent::MouseButtonRelease, press.X + dx, press.Y, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Image().Canvas().Width(), width) << "the canvas is never made again";
        EXPECT_EQ(Image().Canvas().Height(), height);
    }
}

TEST_P(ExploreBadInputTest, TheSliderAtAndBeyondItsEndsStopsThere) {
    TTrackBar& bar = Bar();
    struct Case {
        const char* name;
        int64_t asked;
    };
    const int32_t min = bar.Min(), max = bar.Max();
    for (const Case& c : {Case{"the least Integer", std::numeric_limits<int32_t>::min()},
                          Case{"one below the least position", int64_t{min} - 1}, Case{"the least position", min},
                          Case{"the greatest position", max}, Case{"one beyond the greatest", int64_t{max} + 1},
                          Case{"the greatest Integer", std::numeric_limits<int32_t>::max()}}) {
        bar.Moved(static_cast<int32_t>(c.asked));
        const int64_t want = c.asked < min ? min : c.asked > max ? max : c.asked;
        EXPECT_EQ(bar.Position(), want) << c.name;
        ASSERT_NO_FATAL_FAILURE(ExpectIntact(c.name));
    }
    // The keys beyond either end.
    QWidget* slider = QtWidget(&bar);
    slider->setFocus();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Up}) {
        QTest::keyClick(slider, key);
        EXPECT_EQ(bar.Position(), max);
    }
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Down}) {
        QTest::keyClick(slider, key);
        EXPECT_EQ(bar.Position(), min);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectIntact("the keys beyond the ends"));
    Pause();
    EXPECT_TRUE(NoBrokenNumber(Announcement().Text().description)) << Announcement().Text().description;
}

INSTANTIATE_TEST_SUITE_P(Explore, ExploreBadInputTest, ::testing::ValuesIn(ExplorationCases()), ExplorationName);

}  // namespace
