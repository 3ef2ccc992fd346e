// A timer's clock as the page's setTimeout (web_page.js), known to the page
// by a number of its own. Each interval that passes comes back through
// mordune_timer, as any event from the page does; then its changes reach
// the page.

#include "timer.h"
#include "web_page.h"
#include "web_peer.h"

#include <emscripten/emscripten.h>

#include <map>

namespace {

// The timers by their number, while their clocks exist.
std::map<int, TTimer*>& Timers() {
    static std::map<int, TTimer*> timers;
    return timers;
}

class TWebTimerPeer final : public TTimerPeer {
public:
    explicit TWebTimerPeer(TTimer& timer) {
        static int last = 0;
        id_ = ++last;
        Timers()[id_] = &timer;
    }
    ~TWebTimerPeer() override {
        web_timer_stop(id_);
        Timers().erase(id_);
    }
    void Start(int32_t milliseconds) override { web_timer_start(id_, milliseconds); }
    void Stop() override { web_timer_stop(id_); }

private:
    int id_ = 0;
};

}  // namespace

std::unique_ptr<TTimerPeer> MakeWebTimerPeer(TTimer& timer) { return std::make_unique<TWebTimerPeer>(timer); }

// The interval of the timer of this number has passed.
extern "C" EMSCRIPTEN_KEEPALIVE void mordune_timer(int id) {
    if (WebPageEnded()) return;
    const auto it = Timers().find(id);
    if (it == Timers().end()) return;
    it->second->Elapsed();
    FinishWebEvent();
}
