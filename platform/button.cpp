#include "button.h"

#include "application.h"
#include "qt_convert.h"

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

}  // namespace

TButton::TButton(TWinControl* owner) : TWinControl(owner, new ButtonWidget()) {
    TabStop = true;
    auto* button = static_cast<QPushButton*>(Widget());
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
}

void TButton::Click() {
    if (OnClick) Dispatch([this] { OnClick(this); });
}
