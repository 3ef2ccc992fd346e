// Forms as top-level Qt windows. The window routes every key of the form
// through the component model's keyboard handling and reports resizes and
// changes of its state.

#include "form.h"
#include "key_map.h"
#include "qt_peer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace {

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* owner) : owner_(owner) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        qApp->installEventFilter(&keys_);
    }
    ~FormWidget() override { qApp->removeEventFilter(&keys_); }

protected:
    void resizeEvent(QResizeEvent*) override { owner_->WindowResized(width(), height()); }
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
    // Sees every key event of the application and routes those of this
    // window through the form.
    class KeyFilter : public QObject {
    public:
        explicit KeyFilter(FormWidget* window) : window_(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->window() != window_) return false;
            if (event->type() == QEvent::KeyPress) {
                const auto* ke = static_cast<QKeyEvent*>(event);
                window_->owner_->RouteKey(KeyFromQt(ke->key()), ShiftFromQt(ke->modifiers()));
            }
            return true;  // the layer decides what every key does
        }

    private:
        FormWidget* window_;
    };
    friend class KeyFilter;

    TForm* owner_;
    KeyFilter keys_{this};
};

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QRect AvailableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

class FormPeer : public TQtPeerOf<TFormPeer> {
public:
    explicit FormPeer(TForm& form) : TQtPeerOf<TFormPeer>(new FormWidget(&form), form) {
        Widget()->setAutoFillBackground(true);
    }

    // Without a window manager showMaximized() alone does not resize, so the
    // window takes the available area first; its next resize already has the
    // full size.
    void ShowMaximized() override {
        Widget()->setGeometry(AvailableArea());
        Widget()->showMaximized();
    }
    // A window shown for the first time takes its place before it appears,
    // so that its first resize already has its size.
    void ShowNormal(const TRect& geometry) override {
        QWidget* w = Widget();
        if (!w->isVisible()) {
            w->setGeometry(ToQRect(geometry));
            w->show();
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
    void SetText(const std::string& text) override { Widget()->setWindowTitle(ToQString(text)); }
};

}  // namespace

std::unique_ptr<TFormPeer> MakeQtFormPeer(TForm& form) { return std::make_unique<FormPeer>(form); }
