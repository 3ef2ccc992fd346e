/*
 * Runs handlers with their errors caught and shown, counting how deeply they nest so that work put
 * off by AfterEvent starts only when the outermost one ends.
 */
#include "dispatch.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace {
// How many handlers are running, one inside another, and the work that
// waits for the outermost to end.
int gDispatchDepth = 0;
std::vector<std::function<void()>> gAfterEvent;
std::function<void(const std::string&)> gErrorBox;

void Show(const std::string& message) {
    if (gErrorBox) gErrorBox(message);
    else std::fprintf(stderr, "%s\n", message.c_str());
}
}  // namespace

void SetErrorBox(std::function<void(const std::string&)> show) { gErrorBox = std::move(show); }

void Dispatch(const std::function<void()>& handler) {
    ++gDispatchDepth;
    try {
        handler();
    } catch (const std::exception& e) {
        Show(e.what());
    } catch (...) {
        Show("Unknown error");
    }
    if (--gDispatchDepth > 0 || gAfterEvent.empty()) return;
    std::vector<std::function<void()>> waiting;
    // The queue is emptied first because each action's own Dispatch drains it too: work that an
    // action queues runs right after it, before the next one waiting.
    waiting.swap(gAfterEvent);
    for (const std::function<void()>& action : waiting) Dispatch(action);
}

void AfterEvent(std::function<void()> action) {
    if (gDispatchDepth == 0) {
        Dispatch(action);
        return;
    }
    gAfterEvent.push_back(std::move(action));
}
