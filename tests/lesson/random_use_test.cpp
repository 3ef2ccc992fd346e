// Random use of the shown main form: clicks on "次へ", keys with random
// modifiers, Ctrl-drags out to the ends of the Integer range and resizes of
// the window from 1 x 1 to 4000 x 3000, over 20000 events sent through the
// component layer. Whatever the order, no exception escapes the layer, every
// error reaches the error display as one of the program's own messages, the
// step counter stays inside the script, the panels show only the lesson's
// own texts, and the unit and the bitmap stay as start-up made them.
//
// Each run draws a new seed and prints it; MORDUNE_RANDOM_SEED=<seed> replays
// that run event by event.

#include "qt_backend.h"
#include "lesson_fixture.h"

#include "errors.h"
#include "lesson_steps.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr int kEvents = 20000;

uint64_t SeedOfRun() {
    if (const char* given = std::getenv("MORDUNE_RANDOM_SEED")) return std::strtoull(given, nullptr, 10);
    std::random_device device;
    return (uint64_t{device()} << 32) | device();
}

// The messages of the program's error classes: the only ones the error
// display may show.
std::set<std::string> ProgramErrorMessages() {
    return {EIntOverflow().what(), ERangeError().what(), EInvalidOp().what(), EZeroDivide().what(),
            EOverflow().what()};
}

class RandomUseTest : public LessonTest {
protected:
    // Every caption the panels show over two clean passes of the script,
    // and the empty one they start with.
    void CollectCaptions() {
        captions = {"", form->PanelToi->Caption(), form->PanelHint->Caption()};
        for (int i = 0; i < 24; ++i) {
            ClickNext();
            captions.insert(form->PanelToi->Caption());
            captions.insert(form->PanelHint->Caption());
        }
        ASSERT_TRUE(errors.empty()) << "a clean pass shows no error: " << errors.front();
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // Runs one action of the random user; an exception that gets through
    // the layer fails the test.
    template <class F>
    void Act(const std::string& what, F&& action) {
        lastAction = what;
        try {
            action();
        } catch (const std::exception& e) {
            FAIL() << Where() << ": an exception escaped the layer: " << e.what();
        } catch (...) {
            FAIL() << Where() << ": an exception of unknown type escaped the layer";
        }
    }

    std::string Where() const {
        std::ostringstream out;
        out << "seed " << seed << ", event " << sent << ", after " << lastAction;
        return out.str();
    }

    void Send(QWidget* target, QEvent* event) {
        QApplication::sendEvent(target, event);
        ++sent;
    }

    Qt::KeyboardModifiers RandomModifiers() {
        Qt::KeyboardModifiers mods;
        for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier,
                                       Qt::KeypadModifier})
            if (Chance(30)) mods |= m;
        return mods;
    }

    void ClickNextOnce() {
        Act("a click on 次へ", [&] {
            QWidget* button = QtWidget(form->ButtonNext);
            const QPointF centre = QRectF(button->rect()).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton, held, Qt::NoModifier);
                Send(button, &event);
            }
        });
    }

    // A key pressed and released where the focus is, as the window system
    // delivers it; the layer's key routing takes it from there.
    void PressRandomKey() {
        static const Qt::Key kKeys[] = {
            Qt::Key_Left,     Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,      Qt::Key_Right,
            Qt::Key_Up,       Qt::Key_Down,     Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,   Qt::Key_Enter,
            Qt::Key_Space,    Qt::Key_Escape,   Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home,
            Qt::Key_End,      Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_F1,    Qt::Key_F4,        Qt::Key_F10,
            Qt::Key_F24,      Qt::Key_A,        Qt::Key_N,      Qt::Key_Q,      Qt::Key_W,         Qt::Key_Z,
            Qt::Key_0,        Qt::Key_9,        Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Alt,      Qt::Key_Meta,
            Qt::Key_Menu,     Qt::Key_Plus,     Qt::Key_Minus,  Qt::Key_unknown,
        };
        const Qt::Key key = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
        const Qt::KeyboardModifiers mods = RandomModifiers();
        // Enter presses the focused button; "終了" would close the form.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && form->ActiveControl() == form->ButtonClose) return;
        std::ostringstream what;
        what << "key 0x" << std::hex << key << " with modifiers 0x" << mods.toInt();
        Act(what.str(), [&] {
            QWidget* focus = QApplication::focusWidget();
            QWidget* target = focus ? focus : QtWidget(form);
            QKeyEvent press(QEvent::KeyPress, key, mods);
            Send(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, mods);
            Send(target, &release);
        });
    }

    // A mouse position: on the surface, anywhere in the Integer range, or
    // within a few pixels of its ends and just beyond them.
    double RandomCoordinate() {
        switch (Uniform(0, 3)) {
        case 0: return Uniform(-50, 1600) + Uniform(0, 3) / 4.0;
        case 1: return Uniform(INT32_MIN, INT32_MAX);
        case 2: return 2147483647.0 + Uniform(-3, 1) + Uniform(0, 3) / 4.0;
        default: return -2147483648.0 + Uniform(-1, 3) + Uniform(0, 3) / 4.0;
        }
    }

    void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                   Qt::KeyboardModifiers mods) {
        QWidget* surface = QtWidget(form->Image());
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, mods);
        Send(surface, &event);
    }

    // A press, a few moves and a release on the surface, mostly with Ctrl
    // held, between random positions.
    void DragRandomly() {
        static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = kButtons[Uniform(0, 3)];
        const Qt::KeyboardModifiers mods = Chance(85) ? Qt::KeyboardModifiers(Qt::ControlModifier) | RandomModifiers()
                                                      : RandomModifiers();
        const QPointF from(RandomCoordinate(), RandomCoordinate());
        std::ostringstream what;
        what.precision(17);
        what << "a drag from (" << from.x() << ", " << from.y() << ") with modifiers 0x" << std::hex
             << mods.toInt();
        Act(what.str(), [&] {
            SendMouse(QEvent::MouseButtonPress, from, button, button, mods);
            QPointF at = from;
            for (int moves = Uniform(1, 6); moves > 0; --moves) {
                // Mostly short steps, as a hand moves; sometimes a jump.
                at = Chance(70) ? at + QPointF(Uniform(-60, 60), Uniform(-60, 60))
                                : QPointF(RandomCoordinate(), RandomCoordinate());
                SendMouse(QEvent::MouseMove, at, Qt::NoButton, button, mods);
            }
            SendMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, mods);
        });
    }

    // A few resizes in a row, as a window edge is dragged, then one delivery
    // of what the window system queued. The form takes each size, realigns
    // and recentres inside the call; painting the whole window, up to 4000 x
    // 3000, is the slow part, so it happens once per burst.
    void ResizeRandomly() {
        static const QSize kEdges[] = {{1, 1}, {4000, 3000}, {1, 3000}, {4000, 1}};
        for (int n = Uniform(1, 8); n > 0; --n) {
            const QSize size = Chance(40) ? kEdges[Uniform(0, 3)] : QSize(Uniform(1, 4000), Uniform(1, 3000));
            std::ostringstream what;
            what << "a resize to " << size.width() << " x " << size.height();
            Act(what.str(), [&] {
                QtWidget(form)->resize(size);
                ++sent;
            });
        }
        Act(lastAction, [] { Settle(); });
    }

    // What must hold after every action.
    void ExpectIntact() {
        ASSERT_TRUE(QtWidget(form)->isVisible()) << Where();
        ASSERT_GE(Tag(), 0) << Where();
        // The counter of the last scene is its step plus one.
        ASSERT_LE(Tag(), kClosingStep) << Where();
        ASSERT_TRUE(captions.count(form->PanelToi->Caption())) << Where() << ": " << form->PanelToi->Caption();
        ASSERT_TRUE(captions.count(form->PanelHint->Caption())) << Where() << ": " << form->PanelHint->Caption();
        ASSERT_EQ(form->Image()->Unit(), 40) << Where();
        ASSERT_EQ(Canvas().Width(), bitmapWidth) << Where();
        ASSERT_EQ(Canvas().Height(), bitmapHeight) << Where();
        for (const std::string& message : errors)
            ASSERT_TRUE(programErrors.count(message)) << Where() << ": the error display showed " << message;
        shownErrors += errors.size();
        errors.clear();
    }

    std::mt19937_64 rng;
    uint64_t seed = 0;
    int sent = 0;
    size_t shownErrors = 0;
    std::string lastAction = "start-up";
    std::set<std::string> captions;
    const std::set<std::string> programErrors = ProgramErrorMessages();
    int32_t bitmapWidth = 0, bitmapHeight = 0;
};

TEST_F(RandomUseTest, NoOrderOfEventsBreaksTheFormsRules) {
    seed = SeedOfRun();
    std::cout << "[   SEED   ] MORDUNE_RANDOM_SEED=" << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    rng.seed(seed);

    bitmapWidth = Canvas().Width();
    bitmapHeight = Canvas().Height();
    ASSERT_NO_FATAL_FAILURE(CollectCaptions());

    while (sent < kEvents) {
        const int32_t tag = Tag();
        const int roll = Uniform(0, 999);
        if (roll < 15) ClickNextOnce();
        else if (roll < 18) ResizeRandomly();
        else if (roll < 500) PressRandomKey();
        else DragRandomly();
        if (HasFatalFailure()) return;
        // A scene drawn is painted before the next event, as the event loop
        // would paint it; the changed rectangles then stay few.
        if (Tag() != tag) Act(lastAction, [] { Settle(); });
        ASSERT_NO_FATAL_FAILURE(ExpectIntact());
    }
    // Let what the events queued be delivered, and look once more.
    Act("the last events", [] { Settle(); });
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(ExpectIntact());
    std::cout << "[   SEED   ] " << sent << " events, " << shownErrors << " errors shown" << std::endl;
}

}  // namespace
