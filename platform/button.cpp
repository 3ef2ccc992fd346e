#include "button.h"

#include "application.h"
#include "qt_convert.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A push button that takes no keys itself: the form routes Enter and Space.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
    void keyReleaseEvent(QKeyEvent* e) override { e->ignore(); }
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
