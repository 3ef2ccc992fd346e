// A timer of the model on the system's clock: its intervals reach OnTimer
// through the message loop, and none once it is disabled.

#include "timer.h"
#include "win32_windows.h"

#include <gtest/gtest.h>

namespace {

// Runs the messages for up to `milliseconds`, or until `done` holds.
template <class Done>
void RunMessagesFor(DWORD milliseconds, Done done) {
    const DWORD start = GetTickCount();
    MSG msg;
    while (!done() && GetTickCount() - start < milliseconds) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

TEST(Win32TimerTest, IntervalsReachOnTimerThroughTheMessageLoopUntilDisabled) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(20);
    RunMessagesFor(200, [] { return false; });
    EXPECT_EQ(ticks, 0) << "made disabled";
    timer.SetEnabled(true);
    RunMessagesFor(5000, [&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3) << "it goes on each interval";
    timer.SetEnabled(false);
    const int stopped = ticks;
    RunMessagesFor(200, [] { return false; });
    EXPECT_EQ(ticks, stopped);
}

}  // namespace
