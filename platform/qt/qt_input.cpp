#include "qt_input.h"

Word KeyFromQt(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Word>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Word>('0' + (k - Qt::Key_0));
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
