/*
 * Runs the program around one main form and frames its event handlers: Dispatch turns exceptions
 * into messages, and AfterEvent postpones work until the outermost handler has ended. Messages go
 * through the registered application, or to stderr when there is none.
 */
#include "application.h"

#include "backend.h"
#include "errors.h"
#include "form.h"

#include <cstdio>
#include <vector>

namespace {
TApplication* gApplication = nullptr;
// How many handlers are running, one inside another, and the work that
// waits for the outermost to end.
int gDispatchDepth = 0;
std::vector<std::function<void()>> gAfterEvent;
}  // namespace

TApplication* Application() { return gApplication; }

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) { gApplication = this; }

TApplication::~TApplication() {
    // The application owns the main form and deletes it before unregistering itself.
    delete mainForm_;
    mainForm_ = nullptr;
    if (gApplication == this) gApplication = nullptr;
}

void TApplication::Initialize(TDisplay display) {
    if (initialized_) return;
    initialized_ = true;
    Backend().Initialize(argc_, argv_, display == TDisplay::None);
}

void TApplication::AddForm(TForm* form) {
    // Later forms are neither kept nor owned here.
    if (!mainForm_) mainForm_ = form;
}

int TApplication::Run() {
    if (!mainForm_) return 0;
    mainForm_->Show();
    return Backend().Run();
}

void TApplication::Terminate() { Backend().Terminate(); }

void TApplication::SetErrorDisplay(std::function<void(const std::string&)> display) {
    errorDisplay_ = std::move(display);
}

void TApplication::ShowError(const std::string& message) {
    if (errorDisplay_) {
        errorDisplay_(message);
        return;
    }
    Backend().ShowError(message);
}

void Dispatch(const std::function<void()>& handler) {
    auto show = [](const std::string& message) {
        if (TApplication* app = Application()) app->ShowError(message);
        else std::fprintf(stderr, "%s\n", message.c_str());
    };
    ++gDispatchDepth;
    try {
        handler();
    } catch (const std::exception& e) {
        show(e.what());
    } catch (...) {
        show("Unknown error");
    }
    if (--gDispatchDepth > 0 || gAfterEvent.empty()) return;
    std::vector<std::function<void()>> waiting;
    // The shared list is emptied before the loop, since each Dispatch below checks it again and
    // its action may add to it.
    waiting.swap(gAfterEvent);
    // At depth 0 each action is an outermost handler itself: one that throws does not stop the
    // next, and work it queues runs before the next.
    for (const std::function<void()>& action : waiting) Dispatch(action);
}

void AfterEvent(std::function<void()> action) {
    if (gDispatchDepth == 0) {
        Dispatch(action);
        return;
    }
    gAfterEvent.push_back(std::move(action));
}
