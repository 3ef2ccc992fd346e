// Buttons as Qt push buttons that take no keys themselves (the form routes
// Enter and Space) and show a focus ring.

#include "button.h"
#include "qt_peer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>

namespace {

// A push button that takes no keys itself: the form routes Enter and Space.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
    void keyReleaseEvent(QKeyEvent* e) override { e->ignore(); }

    // A ring in the highlight colour just inside the edge shows the keyboard
    // focus, however the focus came and whatever the style draws.
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        if (!hasFocus()) return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), kFocusRingWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }

private:
    static constexpr int kFocusRingWidth = 2;
};

// The push button's caption is the button's text.
class ButtonPeer : public TQtPeerOf<TButtonPeer> {
public:
    ButtonPeer(TButton& button) : TQtPeerOf<TButtonPeer>(new ButtonWidget()) {
        auto* w = static_cast<QPushButton*>(Widget());
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, w, [&button] { button.Click(); });
    }
    void SetCaption(const std::string& caption) override {
        static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
    }
    void SetFont(const TFont& font) override { ApplyFont(font); }
};

}  // namespace

std::unique_ptr<TButtonPeer> MakeQtButtonPeer(TButton& button) { return std::make_unique<ButtonPeer>(button); }
