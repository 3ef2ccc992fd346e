/*
 * Starts or stops the peer's clock from the interval and the enabled state; its ticks return
 * through Elapsed, which dispatches OnTimer.
 */
#include "timer.h"

#include "backend.h"
#include "dispatch.h"

TTimer::TTimer() : peer_(Backend().CreateTimerPeer(*this)) {}

TTimer::~TTimer() { peer_->Stop(); }

void TTimer::SetInterval(int32_t milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    // Assigning the same interval leaves a running count undisturbed, where Restart would begin it
    // anew.
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart() {
    if (enabled_ && interval_ > 0) peer_->Start(interval_);
    else peer_->Stop();
}

void TTimer::Elapsed() {
    // A tick already on its way when the timer was stopped raises nothing.
    if (!enabled_ || interval_ <= 0) return;
    Dispatch([this] {
        if (OnTimer) OnTimer(this);
    });
}
