#include "application.h"

#include "accessibility.h"
#include "errors.h"
#include "form.h"
#include "qt_text_rasterizer.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
TApplication* gApplication = nullptr;

// The program's name: the window class that the desktop entry's
// StartupWMClass names, the Wayland app id, and the prefix of its messages.
constexpr const char* kProgramName = "mordune";

// While the window-system connection is made, the platform plugin's messages
// are held back. If it cannot connect, Qt would end the program with a fatal
// message and an abort; that becomes one line with the first held message as
// the reason, and exit code 1. Once connected, the held messages go on.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
QtMessageHandler gPreviousHandler = nullptr;
std::vector<HeldMessage> gHeldMessages;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (gPreviousHandler) gPreviousHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && (!gHeldMessages.empty() || message.contains("platform plugin"))) {
        std::string reason = gHeldMessages.empty() ? message.section(QChar('\n'), 0, 0).toStdString()
                                                   : gHeldMessages.front().text.trimmed().toStdString();
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            reason += " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        std::fprintf(stderr, "%s: cannot open a display: %s\n", kProgramName, reason.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type != QtFatalMsg && context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        gHeldMessages.push_back({type, context.category, message});
        return;
    }
    PassOn(type, context, message);
}

void PassOnHeldMessages() {
    for (const HeldMessage& held : gHeldMessages) {
        QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        PassOn(held.type, context, held.text);
    }
    gHeldMessages.clear();
}
}  // namespace

TApplication* Application() { return gApplication; }

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) { gApplication = this; }

TApplication::~TApplication() {
    delete mainForm_;
    mainForm_ = nullptr;
    qapp_.reset();
    if (gApplication == this) gApplication = nullptr;
}

void TApplication::Initialize(TDisplay display) {
    if (!qapp_) {
        if (display == TDisplay::None) qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication::setApplicationName(kProgramName);
        QGuiApplication::setDesktopFileName(kProgramName);
        gHeldMessages.clear();
        gPreviousHandler = qInstallMessageHandler(StartupMessageHandler);
        qapp_ = std::make_unique<QApplication>(argc_, argv_);
        qInstallMessageHandler(gPreviousHandler);
        PassOnHeldMessages();
        InstallAccessibility();
        static TQtTextRasterizer text;
        SetTextRasterizer(&text);
    }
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
