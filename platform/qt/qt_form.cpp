// Forms as top-level Qt windows. The window routes every key of the form
// through the component model's keyboard handling (qt_input.h) and reports
// resizes and changes of its state, when it has been placed, and its device
// pixels per pixel: before it is first shown and whenever they change
// (QT_SCALE_FACTOR, a screen's scale, a move to a screen of another scale).

#include "form.h"
#include "qt_input.h"
#include "qt_peer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <vector>

namespace {

// How long a shown window waits for the window system to show it before the
// form takes the size it has, so that a window manager that never answers
// cannot hold the lesson back.
constexpr int kPlacementTimeoutMs = 1500;

// Whether something other than the program decides a shown window's size:
// on X11 a window manager may maximise the window and add its frame after it
// is mapped, and a Wayland compositor sends the size in its first configure.
// Without a window system (the offscreen platform) the size asked for is the
// size.
bool WindowSystemSizesWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* owner) : owner_(owner) { setAttribute(Qt::WA_DeleteOnClose, false); }

    // Shows the window for the first time. The form is placed once the
    // window system has shown the window: a window manager maximises and
    // frames a window before it maps it, and a Wayland compositor's first
    // configure comes before the window is exposed, so the size at the first
    // exposure is the one the window keeps. Where nothing else decides the
    // size, the form is placed at once.
    void ShowFirst(void (QWidget::*show)()) {
        // The scale is known before the window is shown: the pictures are
        // made at it in the first layout, not made again after it.
        ReportScale();
        if (owner_->IsPlaced() || !WindowSystemSizesWindows()) {
            (this->*show)();
            Place();
            return;
        }
        winId();  // the native window, so that its exposure can be watched
        if (QWindow* window = windowHandle()) window->installEventFilter(&exposure_);
        QTimer::singleShot(kPlacementTimeoutMs, this, [this] { Place(); });
        (this->*show)();
    }

protected:
    void resizeEvent(QResizeEvent*) override { owner_->WindowResized(width(), height()); }
    void closeEvent(QCloseEvent* e) override {
        QWidget::closeEvent(e);
        if (e->isAccepted()) owner_->WindowClosed();
    }
    void showEvent(QShowEvent* e) override {
        WatchScreen();
        ReportScale();
        QWidget::showEvent(e);
    }
    bool event(QEvent* e) override {
        switch (e->type()) {
        // Sent to the window's widgets when it moves to another screen.
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            ReportScale();
            break;
        default: break;
        }
        return QWidget::event(e);
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates s = windowState();
            owner_->WindowStateChanged(s & Qt::WindowMaximized   ? wsMaximized
                                       : s & Qt::WindowMinimized ? wsMinimized
                                                                 : wsNormal);
        }
        QWidget::changeEvent(e);
    }

private:
    // Tells the form the window's device pixels per pixel where they
    // changed since it was last told.
    void ReportScale() {
        const double scale = devicePixelRatioF();
        if (!(scale > 0.0) || scale == reportedScale_) return;
        reportedScale_ = scale;
        owner_->WindowScaleChanged(scale);
    }

    // Follows the window from screen to screen, and the scale of the screen
    // it is on: a screen's dots per inch change with its scale (Qt's scale
    // factors follow them), and a move to another screen may change both.
    void WatchScreen() {
        QWindow* window = windowHandle();
        if (!window || window == watchedWindow_) return;
        watchedWindow_ = window;
        connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
            FollowScreen(screen);
            ReportScale();
        });
        FollowScreen(window->screen());
    }
    void FollowScreen(QScreen* screen) {
        for (const QMetaObject::Connection& c : screenWatches_) disconnect(c);
        screenWatches_.clear();
        if (!screen) return;
        // The new scale reaches the window after the screen's signal: the
        // report waits for the events in between.
        auto later = [this] { QTimer::singleShot(0, this, [this] { ReportScale(); }); };
        screenWatches_.push_back(connect(screen, &QScreen::logicalDotsPerInchChanged, this, later));
        screenWatches_.push_back(connect(screen, &QScreen::physicalDotsPerInchChanged, this, later));
    }

    void Place() {
        if (QWindow* window = windowHandle()) window->removeEventFilter(&exposure_);
        if (!owner_->IsPlaced()) owner_->WindowPlaced(width(), height());
    }

    // Places the form at the window's first exposure, before the window is
    // painted.
    class ExposureFilter : public QObject {
    public:
        explicit ExposureFilter(FormWidget* window) : window_(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) window_->Place();
            return false;
        }

    private:
        FormWidget* window_;
    };


    TForm* owner_;
    double reportedScale_ = 0.0;
    QPointer<QWindow> watchedWindow_;
    std::vector<QMetaObject::Connection> screenWatches_;
    // Every key pressed in the window goes through the form (qt_input.h).
    TQtKeyRouter keys_{this, *owner_};
    ExposureFilter exposure_{this};
};

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QRect AvailableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

class FormPeer : public TQtPeerOf<TFormPeer> {
public:
    explicit FormPeer(TForm& form) : TQtPeerOf<TFormPeer>(new FormWidget(&form)) {
        Widget()->setAutoFillBackground(true);
    }

    // Without a window manager showMaximized() alone does not resize, so the
    // window takes the available area first; its next resize already has the
    // full size.
    void ShowMaximized() override {
        FormWidget* w = Window();
        w->setGeometry(AvailableArea());
        if (w->isVisible()) w->showMaximized();
        else w->ShowFirst(&QWidget::showMaximized);
    }
    // A window shown for the first time takes its place before it appears,
    // so that its first resize already has its size.
    void ShowNormal(const TRect& geometry) override {
        FormWidget* w = Window();
        if (!w->isVisible()) {
            w->setGeometry(ToQRect(geometry));
            w->ShowFirst(&QWidget::show);
        } else {
            w->showNormal();
            w->setGeometry(ToQRect(geometry));
        }
    }
    void ShowMinimized() override { Widget()->showMinimized(); }
    void SetGeometry(const TRect& geometry) override { Widget()->setGeometry(ToQRect(geometry)); }
    TRect Geometry() const override {
        const QRect g = Widget()->geometry();
        return TRect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
    }
    void Activate() override { Widget()->activateWindow(); }
    void Close() override { Widget()->close(); }
    void SetMinimumSize(int32_t width, int32_t height) override { Widget()->setMinimumSize(width, height); }
    void SetColor(TColor color) override {
        QPalette p = Widget()->palette();
        p.setColor(QPalette::Window, ToQColor(color));
        Widget()->setPalette(p);
    }
    void SetCaption(const std::string& caption) override { Widget()->setWindowTitle(ToQString(caption)); }

private:
    FormWidget* Window() const { return static_cast<FormWidget*>(Widget()); }
};

}  // namespace

std::unique_ptr<TFormPeer> MakeQtFormPeer(TForm& form) { return std::make_unique<FormPeer>(form); }
