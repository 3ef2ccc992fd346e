#include "application.h"

#include "errors.h"
#include "form.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <cstdio>

namespace {
TApplication* gApplication = nullptr;
}  // namespace

TApplication* Application() { return gApplication; }

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) { gApplication = this; }

TApplication::~TApplication() {
    delete mainForm_;
    mainForm_ = nullptr;
    qapp_.reset();
    if (gApplication == this) gApplication = nullptr;
}

void TApplication::Initialize() {
    if (!qapp_) qapp_ = std::make_unique<QApplication>(argc_, argv_);
    RegisterFontSubstitutes();
}

void TApplication::AddForm(TForm* form) {
    if (!mainForm_) mainForm_ = form;
}

int TApplication::Run() {
    if (!mainForm_) return 0;
    mainForm_->Show();
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::SetErrorDisplay(std::function<void(const std::string&)> display) {
    errorDisplay_ = std::move(display);
}

void TApplication::ShowError(const std::string& message) {
    if (errorDisplay_) {
        errorDisplay_(message);
        return;
    }
    QWidget* parent = QApplication::activeWindow();
    QMessageBox::critical(parent, QApplication::applicationName(), QString::fromStdString(message));
}

void Dispatch(const std::function<void()>& handler) {
    auto show = [](const std::string& message) {
        if (TApplication* app = Application()) app->ShowError(message);
        else std::fprintf(stderr, "%s\n", message.c_str());
    };
    try {
        handler();
    } catch (const std::exception& e) {
        show(e.what());
    } catch (...) {
        show("Unknown error");
    }
}

void RegisterFontSubstitutes() {
    // The forms ask for the classic Japanese desktop faces by name; these
    // free faces of the same kind stand in for them.
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ Ｐ明朝"), "IPAPMincho");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ ゴシック"), "IPAGothic");
}
