#include "application.h"

#include "backend.h"
#include "form.h"
#include "theme_choice.h"

namespace {
TApplication* gApplication = nullptr;
}  // namespace

TApplication* Application() { return gApplication; }

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {
    gApplication = this;
    SetErrorBox([this](const std::string& message) { ShowError(message); });
}

TApplication::~TApplication() {
    delete mainForm_;
    mainForm_ = nullptr;
    if (gApplication == this) {
        gApplication = nullptr;
        SetErrorBox(nullptr);
    }
}

void TApplication::Initialize(TDisplay display) {
    if (initialized_) return;
    initialized_ = true;
    Backend().Initialize(argc_, argv_, display == TDisplay::None);
    ChooseTheme();
}

void TApplication::AddForm(TForm* form) {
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
