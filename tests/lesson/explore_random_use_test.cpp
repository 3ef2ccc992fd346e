// Random use of each exploration with a fixed seed: keys where the focus
// is, presses and drags on the figure (from where the quantity is taken
// hold of, and from anywhere), the slider moved to any Integer, and resizes
// of the window, checking after every action that the quantity is on its
// path, that the hint panel shows the figure's own numbers and that no
// number shown is none. At the end, once the learner pauses, the figure is
// described where the quantity stopped.
//
// MORDUNE_RANDOM_SEED=<seed> runs with another seed.

#include "qt_backend.h"
#include "exploration_cases.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <sstream>

namespace {

constexpr int kActions = 3000;
constexpr uint64_t kSeed = 20270102;

// Each helper draws from the one generator, performs an action through the form and leaves its
// wording in last for failure messages. Adding, removing or reordering a single draw changes
// everything after it in a seed's run, so a seed noted from a failure replays only against the
// same helpers.
class ExploreRandomUseTest : public ExplorationTest {
protected:
    // Both bounds are included, and lo must not exceed hi. The standard fixes the engine's numbers
    // but not how a distribution maps them, so another standard library may play another run from
    // the same seed.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // The draw is one of 100 values: Chance(15) holds for 0 to 14.
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    std::string Where(const std::string& what) const {
        std::ostringstream out;
        out << "seed " << seed << ", action " << action << ": " << what;
        return out.str();
    }

    void PressRandomKey() {
        static const Qt::Key kKeys[] = {
            Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,     Qt::Key_Left,   Qt::Key_Right,
            Qt::Key_Home,  Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Tab,    Qt::Key_Backtab,
            Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,   Qt::Key_A,        Qt::Key_0,      Qt::Key_F1,
            Qt::Key_Plus,  Qt::Key_Minus,  Qt::Key_Shift,    Qt::Key_Control,  Qt::Key_Delete, Qt::Key_unknown,
        };
        // Left and Right stand twice in the table, so each comes up 2 times in 24 and the other
        // keys once.
        const Qt::Key key = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
        Qt::KeyboardModifiers mods;
        for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            if (Chance(15)) mods |= m;
        QWidget* focus = QApplication::focusWidget();
        // Enter and Space press a focused button, which leaves the form.
        const bool presses = key == Qt::Key_Return || key == Qt::Key_Space;
        if (presses && focus && focus->inherits("QAbstractButton")) return;
        // Tab and Backtab can move the focus, so later keys may reach another widget; with no
        // focus at all the form takes them.
        QWidget* target = focus ? focus : QtWidget(form);
        // sendEvent delivers at once and takes no ownership, so both events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, key, mods), release(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        std::ostringstream what;
        what << "key 0x" << std::hex << key << " with modifiers 0x" << mods.toInt();
        last = what.str();
    }

    // One draw in five falls in or around the window at quarter pixels, up to 900.75, one is any
    // int at all, and three are whole numbers from 0 to 700.
    double RandomCoordinate() {
        switch (Uniform(0, 4)) {
        case 0: return Uniform(-100, 900) + Uniform(0, 3) / 4.0;
        case 1: return Uniform(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        default: return Uniform(0, 700);
        }
    }

    void DragRandomly() {
        const std::vector<TPoint> grips = GetParam().grips(*form);
        QPointF at(RandomCoordinate(), RandomCoordinate());
        // The emptiness check comes first because without grips the index range below would be 0
        // to -1.
        if (!grips.empty() && Chance(60)) {
            const TPoint grip = grips[Uniform(0, static_cast<int>(grips.size()) - 1)];
            at = QPointF(grip.X + Uniform(-8, 8), grip.Y + Uniform(-8, 8));
        }
        const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : Qt::RightButton;
        std::ostringstream what;
        what << "a drag from (" << at.x() << ", " << at.y() << ")";
        // Set before the first event, so that a failure in the middle of the drag names this drag.
        last = what.str();
        Mouse(QEvent::MouseButtonPress, at.x(), at.y(), button, button);
        for (int moves = Uniform(1, 8); moves > 0; --moves) {
            // Small steps add up from the last point, as a hand's do; one move in five jumps to an
            // unrelated point.
            at = Chance(80) ? at + QPointF(Uniform(-60, 60), Uniform(-30, 30))
                            : QPointF(RandomCoordinate(), RandomCoordinate());
            Mouse(QEvent::MouseMove, at.x(), at.y(), Qt::NoButton, button);
            ASSERT_NO_FATAL_FAILURE(ExpectIntact(Where(last + ", a move")));
        }
        // Now and then the release is lost.
        if (Chance(90)) Mouse(QEvent::MouseButtonRelease, at.x(), at.y(), button, Qt::NoButton);
        else Mouse(QEvent::MouseMove, at.x(), at.y(), Qt::NoButton, Qt::NoButton);
    }

    void MoveBarRandomly() {
        // The margin of 3 makes the ends likelier: Min - 3 to Min all stop at Min. Nearly every
        // draw from the full int range stops at an end too.
        const int32_t to = Chance(70) ? Uniform(Bar().Min() - 3, Bar().Max() + 3)
                                      : Uniform(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        last = "the bar moved to " + std::to_string(to);
        Bar().Moved(to);
    }

    void ResizeRandomly() {
        const QSize size = Chance(30) ? QSize(1, 1) : QSize(Uniform(1, 4000), Uniform(1, 3000));
        last = "a resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
        QtWidget(form)->resize(size);
        QApplication::processEvents();
    }

    std::mt19937_64 rng;
    uint64_t seed = kSeed;
    int action = 0;
    std::string last = "start-up";
};

TEST_P(ExploreRandomUseTest, NoOrderOfEventsTakesTheQuantityOffItsPath) {
    // Text that does not begin with a number gives seed 0.
    if (const char* given = std::getenv("MORDUNE_RANDOM_SEED")) seed = std::strtoull(given, nullptr, 10);
    rng.seed(seed);
    const int32_t width = Image().Canvas().Width(), height = Image().Canvas().Height();
    std::set<int32_t> visited;
    // The counter is the fixture's, so that Where can report it; after the loop it reads 3000.
    for (action = 0; action < kActions; ++action) {
        const int roll = Uniform(0, 99);
        // Of 100 rolls, 45 are keys, 40 drags, 12 slider moves and 3 resizes.
        if (roll < 45) PressRandomKey();
        else if (roll < 85) DragRandomly();
        else if (roll < 97) MoveBarRandomly();
        else ResizeRandomly();
        // A fatal failure inside a helper returns only from that helper, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QtWidget(form)->isVisible()) << Where(last);
        ASSERT_NO_FATAL_FAILURE(ExpectIntact(Where(last)));
        ASSERT_EQ(Image().Canvas().Width(), width) << Where(last);
        ASSERT_EQ(Image().Canvas().Height(), height) << Where(last);
        ASSERT_TRUE(errors.empty()) << Where(last) << ": the error display showed " << errors.front();
        visited.insert(Bar().Position());
    }
    // The run went places: most positions were reached, the ends too.
    EXPECT_GT(visited.size(), static_cast<size_t>(Bar().Max() - Bar().Min()) / 2);
    EXPECT_TRUE(visited.count(Bar().Min()) && visited.count(Bar().Max()));
    // The description is renewed only after a pause, so it has to come before the comparison
    // below.
    Pause();
    EXPECT_EQ(Image().Canvas().Width(), width);
    ASSERT_NO_FATAL_FAILURE(ExpectIntact(Where("the pause at the end")));
    const std::string described =
        QAccessible::queryAccessibleInterface(QtWidget(&Image()))->text(QAccessible::Description).toStdString();
    EXPECT_EQ(described, Announcement().Text().description) << "the figure is described where the quantity stopped";
}

INSTANTIATE_TEST_SUITE_P(Explore, ExploreRandomUseTest, ::testing::ValuesIn(ExplorationCases()),
                         ExplorationName);

}  // namespace
