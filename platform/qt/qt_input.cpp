#include "qt_input.h"

#include "form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

Word KeyFromQt(int k, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Word>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Word>((keypad ? VK_NUMPAD0 : '0') + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    // "+" and "=" share a key on many keyboards, Ctrl with either zooms.
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    default: return VK_OTHER;
    }
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers m, Qt::MouseButtons buttons) {
    unsigned bits = 0;
    if (m & Qt::ShiftModifier) bits |= ssShift;
    if (m & Qt::AltModifier) bits |= ssAlt;
    if (m & Qt::ControlModifier) bits |= ssCtrl;
    if (buttons & Qt::LeftButton) bits |= ssLeft;
    if (buttons & Qt::RightButton) bits |= ssRight;
    if (buttons & Qt::MiddleButton) bits |= ssMiddle;
    return TShiftState::FromBits(bits);
}

TQtKeyRouter::TQtKeyRouter(QWidget* window, TForm& form) : window_(window), form_(form) {
    qApp->installEventFilter(this);
}

TQtKeyRouter::~TQtKeyRouter() { qApp->removeEventFilter(this); }

bool TQtKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_) return false;
    // A released key does nothing.
    if (event->type() == QEvent::KeyRelease) return true;
    // Qt offers a key that was left ignored to each parent in turn, as far
    // as the window: it stays ignored, and is routed once.
    if (event == passing_) {
        if (w == window_) passing_ = nullptr;
        event->ignore();
        return true;
    }
    const auto* ke = static_cast<QKeyEvent*>(event);
    if (form_.RouteKey(KeyFromQt(ke->key(), ke->modifiers()), ShiftFromQt(ke->modifiers()))) {
        event->accept();
        return true;
    }
    event->ignore();
    passing_ = w == window_ ? nullptr : event;
    return true;
}
