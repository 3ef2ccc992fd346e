#include "win32_input.h"

#include "form.h"
#include "win32_peer.h"

Word KeyFromWin32(WPARAM vk) {
    // The model's codes are Windows' own, for the keys it names.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return static_cast<Word>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<Word>(vk);
    if (vk >= VK_F1 && vk <= VK_F24) return static_cast<Word>(vk);
    switch (vk) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_OEM_PLUS:
    case VK_OEM_MINUS: return static_cast<Word>(vk);
    default: return VK_OTHER;
    }
}

TShiftState KeyboardShift() {
    unsigned bits = 0;
    if (GetKeyState(VK_SHIFT) < 0) bits |= ssShift;
    if (GetKeyState(VK_MENU) < 0) bits |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0) bits |= ssCtrl;
    return TShiftState::FromBits(bits);
}

namespace {

// The key whose press the model left to the system: its release goes there
// too.
WPARAM gPassedOn = 0;

// Every key pressed in a form goes to the model, which decides what it does:
// Tab and the arrows move the focus, Enter presses the focused button, the
// rest reach the form's key handler, and the system's own keys (Alt+F4,
// which closes the window) stay the system's. Returns true when the message
// was the model's.
bool RouteKey(const MSG& msg) {
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    if (!down && !up) return false;
    TForm* form = FormOfWindow(msg.hwnd);
    if (!form) return false;
    if (down) {
        const bool consumed = form->RouteKey(KeyFromWin32(msg.wParam), KeyboardShift());
        gPassedOn = consumed ? 0 : msg.wParam;
        return consumed;
    }
    // Any other released key does nothing; letting it through would also
    // let a released Alt open the window's system menu.
    if (msg.wParam != gPassedOn) return true;
    gPassedOn = 0;
    return false;
}

}  // namespace

void DeliverMessage(const MSG& msg) {
    if (RouteKey(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}
