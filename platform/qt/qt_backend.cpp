// The Qt 6 Widgets backend: the Qt application object, the error box, the
// screen, and the peers of the controls.

#include "qt_backend.h"

#include "qt_accessibility.h"
#include "qt_files.h"
#include "qt_fonts.h"
#include "qt_peer.h"
#include "qt_text_rasterizer.h"
#include "split_list.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The program's name: the window class that the desktop entry's
// StartupWMClass names, and the prefix of its messages.
constexpr const char* kProgramName = "mordune";
// The name of the desktop entry, without ".desktop": on Wayland the app id
// that ties the window to the entry and its icon.
constexpr const char* kDesktopId = MORDUNE_DESKTOP_ID;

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

// Without a window (the exports), the program's output is its files and their
// paths. Qt's notes about the window system and the session it is not using
// (the platform plugin's, and QStandardPaths' complaint about the runtime
// folder) would only confuse, so they are dropped; everything else goes on.
void HeadlessMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool windowSystem = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type != QtFatalMsg && (windowSystem || message.startsWith(QLatin1String("QStandardPaths:")))) return;
    PassOn(type, context, message);
}

}  // namespace

struct TQtBackend::TState {
    std::unique_ptr<QApplication> app;
    // Qt's own palette, kept while a high-contrast theme replaces it.
    std::optional<QPalette> normalPalette;
    TQtTextRasterizer text;
    TQtFiles files;
};

TQtBackend::TQtBackend() : state_(std::make_unique<TState>()) {}

TQtBackend::~TQtBackend() {
    SetTextRasterizer(nullptr);
    state_->app.reset();
}

void TQtBackend::Initialize(int& argc, char** argv, bool headless) {
    if (state_->app) return;
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setApplicationName(kProgramName);
    QGuiApplication::setDesktopFileName(kDesktopId);
    gHeldMessages.clear();
    // Without a window the quiet handler stays for the whole run.
    gPreviousHandler = qInstallMessageHandler(headless ? HeadlessMessageHandler : StartupMessageHandler);
    state_->app = std::make_unique<QApplication>(argc, argv);
    if (!headless) {
        qInstallMessageHandler(gPreviousHandler);
        PassOnHeldMessages();
    }
    InstallAccessibility();
    SetTextRasterizer(&state_->text);
    RegisterFontSubstitutes();
}

int TQtBackend::Run() {
    // The model ends the program when the main form closes, whatever other
    // window is left.
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

void TQtBackend::Terminate() { QApplication::quit(); }

void TQtBackend::ShowError(const std::string& message) {
    QWidget* parent = QApplication::activeWindow();
    QMessageBox::critical(parent, QApplication::applicationName(), QString::fromStdString(message));
}

TRect TQtBackend::ScreenArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// As gettext reads them: the locale of messages is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; LANGUAGE, a list separated by colons,
// comes before it unless that locale is C or POSIX.
std::vector<std::string> TQtBackend::PreferredLanguages() const {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    std::string locale = variable("LC_ALL");
    if (locale.empty()) locale = variable("LC_MESSAGES");
    if (locale.empty()) locale = variable("LANG");
    std::vector<std::string> tags;
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (!plain) tags = SplitList(variable("LANGUAGE"), ':', TEmptyParts::Skip);
    if (!locale.empty()) tags.push_back(locale);
    return tags;
}

// Screen readers learn the window's language from the default locale.
void TQtBackend::LanguageChosen(const TLanguage& language) {
    QLocale::setDefault(QLocale(QString::fromStdString(language.locale)));
    // The faces are the language's: chosen before the application exists,
    // they are registered when it starts (Initialize).
    if (state_->app) RegisterFontSubstitutes();
}

void TQtBackend::ThemeChosen(const TTheme& theme) {
    if (!state_->app) return;
    if (theme.Contrast() == TContrast::Normal) {
        if (state_->normalPalette) QApplication::setPalette(*state_->normalPalette);
        state_->normalPalette.reset();
        return;
    }
    if (!state_->normalPalette) state_->normalPalette = QApplication::palette();
    const TThemeColors& c = theme.Colors();
    // The bevels' shades are formed from the button face and the window.
    QPalette palette(ToQColor(theme.Face(clBtnFace)), ToQColor(theme.Face(clBtnFace)));
    const QColor text = ToQColor(theme.Text(clWindowText));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, ToQColor(theme.Face(clWindow)));
    palette.setColor(QPalette::Highlight, ToQColor(c.highlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(c.window));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(c.grayText));
    QApplication::setPalette(palette);
}

std::unique_ptr<TFormPeer> TQtBackend::CreateFormPeer(TForm& form) { return MakeQtFormPeer(form); }
std::unique_ptr<TPanelPeer> TQtBackend::CreatePanelPeer(TPanel& panel) { return MakeQtPanelPeer(panel); }
std::unique_ptr<TButtonPeer> TQtBackend::CreateButtonPeer(TButton& button) { return MakeQtButtonPeer(button); }
std::unique_ptr<TImagePeer> TQtBackend::CreateImagePeer(TImage& image) { return MakeQtImagePeer(image); }
std::unique_ptr<TRangedPeer> TQtBackend::CreateTrackBarPeer(TTrackBar& trackBar) {
    return MakeQtTrackBarPeer(trackBar);
}
std::unique_ptr<TRangedPeer> TQtBackend::CreateScrollBarPeer(TScrollBar& scrollBar) {
    return MakeQtScrollBarPeer(scrollBar);
}
std::unique_ptr<TTimerPeer> TQtBackend::CreateTimerPeer(TTimer& timer) { return MakeQtTimerPeer(timer); }
TFileService& TQtBackend::Files() { return state_->files; }

QWidget* QtWidget(const TControl* control) {
    auto* holder = control ? dynamic_cast<TQtWidgetHolder*>(control->Peer()) : nullptr;
    return holder ? holder->Widget() : nullptr;
}
