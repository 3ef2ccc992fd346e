// The timer of the component model on a clock that runs only when the test
// says an interval has passed.

#include "component_fixture.h"
#include "recording_backend.h"

#include "errors.h"
#include "timer.h"

#include <gtest/gtest.h>

// Drives a TTimer through the recording backend: enabling it or changing its interval starts or
// stops a TRecordingTimer, and that clock's Pass calls back into Elapsed, which raises OnTimer.
// Ticks, the clock's interval and its count of starts are what the tests read.
extern TRecordingBackend* gBackend;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gBackend->errors.clear();
        timer.OnTimer = [this](TObject* sender) {
            EXPECT_EQ(sender, &timer);
            ++ticks;
        };
    }
    // The backend appends each new clock and drops none, so the last is this fixture's only while
    // a test makes no second timer.
    TRecordingTimer& Clock() { return *gBackend->timers.back(); }

    TTimer timer;
    int ticks = 0;
};

TEST_F(TimerTest, RaisesOnTimerEveryIntervalWhileEnabledAndNeverAfter) {
    EXPECT_FALSE(timer.Enabled()) << "made disabled: its handler is set after it is made";
    EXPECT_FALSE(Clock().interval);
    // Pass does nothing on a stopped clock; only the direct Elapsed call further down reaches the
    // timer's own check.
    Clock().Pass();
    EXPECT_EQ(ticks, 0);

    timer.SetInterval(700);
    timer.SetEnabled(true);
    EXPECT_EQ(Clock().interval, 700);
    Clock().Pass();
    Clock().Pass();
    EXPECT_EQ(ticks, 2) << "it goes on until disabled";

    timer.SetEnabled(false);
    EXPECT_FALSE(Clock().interval);
    // A tick already on its way when the timer was stopped.
    timer.Elapsed();
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, ANewIntervalOrEnablingAgainStartsTheCountAnew) {
    timer.SetEnabled(true);
    EXPECT_EQ(Clock().interval, 1000) << "the described platform's default";
    // Later counts are relative to this one, however many starts enabling took.
    const int starts = Clock().starts;
    timer.SetInterval(250);
    EXPECT_EQ(Clock().interval, 250);
    EXPECT_EQ(Clock().starts, starts + 1);
    timer.SetInterval(250);
    EXPECT_EQ(Clock().starts, starts + 1) << "the same interval changes nothing";
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_EQ(Clock().starts, starts + 2);
    // An interval of 0 stops it, though it stays enabled.
    timer.SetInterval(0);
    EXPECT_FALSE(Clock().interval);
    timer.Elapsed();
    EXPECT_EQ(ticks, 0);
    // A negative interval is kept as 0, so -5 also leaves the clock stopped.
    timer.SetInterval(-5);
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_FALSE(Clock().interval);
}

TEST_F(TimerTest, AnErrorInTheHandlerIsShownAndTheTimerGoesOn) {
    timer.OnTimer = [this](TObject*) {
        ++ticks;
        throw EZeroDivide();
    };
    timer.SetEnabled(true);
    // Pass catches nothing, so the timer itself must stop the exception.
    EXPECT_NO_THROW(Clock().Pass());
    EXPECT_NO_THROW(Clock().Pass());
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(gBackend->errors.size(), 2u);
    EXPECT_EQ(gBackend->errors.front(), "Floating point division by zero");
}

}  // namespace
