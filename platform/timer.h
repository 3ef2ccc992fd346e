#pragma once
// A timer: while it is enabled, OnTimer is raised every Interval
// milliseconds, each time through the dispatcher, as every handler that
// starts from the window system is. The backend keeps the clock (its
// TTimerPeer) and the model decides: enabling the timer, or giving it a new
// interval while it runs, starts the count anew. Unlike the described
// platform's, a timer is made disabled, since its handler is set after it
// is made.

#include "events.h"
#include "peer.h"

#include <cstdint>
#include <memory>

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int32_t Interval() const { return interval_; }
    // At least one millisecond; an interval of 0 stops the timer, as on the
    // described platform.
    void SetInterval(int32_t milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // The interval has passed: the backend's clock reports it here.
    void Elapsed();

private:
    // Tells the clock to count the interval from now, or to stop.
    void Restart();

    std::unique_ptr<TTimerPeer> peer_;
    int32_t interval_ = 1000;
    bool enabled_ = false;
};
