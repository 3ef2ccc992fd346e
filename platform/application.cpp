/*
 * Keeps the program's forms and its main form, and passes starting, running and stopping on to the
 * backend. The constructor hooks error messages and form events to this object: closing the main
 * form ends the run, and a destroyed form drops out of the list. The first form added is the main
 * form until SetMainForm names another from the list; without one, Run returns 0 at once.
 */
#include "application.h"

#include "backend.h"
#include "form.h"
#include "theme_choice.h"

#include <algorithm>

namespace {
TApplication* gApplication = nullptr;
}  // namespace

TApplication* Application() { return gApplication; }

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {
    gApplication = this;
    SetErrorBox([this](const std::string& message) { ShowError(message); });
    WatchForms({[this](TForm& form) { FormClosed(form); }, [this](TForm& form) { FormDestroyed(form); }});
}

TApplication::~TApplication() {
    // The newest first.
    while (!forms_.empty()) {
        TForm* form = forms_.back();
        // Off the list before the delete, so the loop ends whether or not FormDestroyed is called
        // for it.
        forms_.pop_back();
        delete form;
    }
    // The hooks capture this object, so they must not outlive it; a newer application's hooks
    // stay.
    if (gApplication == this) {
        gApplication = nullptr;
        SetErrorBox(nullptr);
        WatchForms({});
    }
}

void TApplication::Initialize(TDisplay display) {
    if (initialized_) return;
    initialized_ = true;
    Backend().Initialize(argc_, argv_, display == TDisplay::None);
    ChooseTheme();
}

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::SetMainForm(TForm* form) {
    if (std::find(forms_.begin(), forms_.end(), form) != forms_.end()) mainForm_ = form;
}

void TApplication::FormClosed(TForm& form) {
    if (&form == mainForm_) Terminate();
}

void TApplication::FormDestroyed(TForm& form) {
    std::erase(forms_, &form);
    if (&form == mainForm_) mainForm_ = nullptr;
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
