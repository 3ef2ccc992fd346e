// A timer's clock as a QTimer: each interval reaches the model's timer.

#include "qt_peer.h"
#include "timer.h"

#include <QTimer>

namespace {

class TimerPeer : public TTimerPeer {
public:
    explicit TimerPeer(TTimer& timer) {
        QObject::connect(&clock_, &QTimer::timeout, &clock_, [&timer] { timer.Elapsed(); });
    }
    // QTimer::start starts a running count anew.
    void Start(int32_t milliseconds) override { clock_.start(milliseconds); }
    void Stop() override { clock_.stop(); }

private:
    QTimer clock_;
};

}  // namespace

std::unique_ptr<TTimerPeer> MakeQtTimerPeer(TTimer& timer) { return std::make_unique<TimerPeer>(timer); }
