// A timer's clock as a thread timer of the system (SetTimer without a
// window): the message loop calls back each interval, and the callback
// reports it to the model's timer.

#include "timer.h"
#include "win32_peer.h"

#include <map>

namespace {

// The timers by the system's number of their clock, while it runs.
std::map<UINT_PTR, TTimer*>& Running() {
    static std::map<UINT_PTR, TTimer*> running;
    return running;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = Running().find(id);
    if (it != Running().end()) it->second->Elapsed();
}

class TWin32TimerPeer final : public TTimerPeer {
public:
    explicit TWin32TimerPeer(TTimer& timer) : timer_(timer) {}
    ~TWin32TimerPeer() override { Stop(); }
    // A new clock in place of one that runs: the count starts anew.
    void Start(int32_t milliseconds) override {
        Stop();
        id_ = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), Tick);
        if (id_) Running()[id_] = &timer_;
    }
    void Stop() override {
        if (!id_) return;
        KillTimer(nullptr, id_);
        Running().erase(id_);
        id_ = 0;
    }

private:
    TTimer& timer_;
    UINT_PTR id_ = 0;
};

}  // namespace

std::unique_ptr<TTimerPeer> MakeWin32TimerPeer(TTimer& timer) { return std::make_unique<TWin32TimerPeer>(timer); }
