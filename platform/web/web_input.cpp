// The page's input: the browser's values read in the model's terms, and the
// entry points the page's script calls with them (a key straight into the
// form's routing, see WindowKey). Each hands its input to
// the peer of the element it came to, which reports it through its
// control's operation; then the event's changes reach the page.

#include "web_input.h"

#include "web_peer.h"

#include "theme_choice.h"

#include <emscripten/emscripten.h>

#include <map>

Word KeyFromPage(const std::string& key, const std::string& code) {
    static const std::map<std::string, Word> kNamed = {
        {"ArrowLeft", VK_LEFT}, {"ArrowUp", VK_UP},       {"ArrowRight", VK_RIGHT}, {"ArrowDown", VK_DOWN},
        {"Tab", VK_TAB},        {"Enter", VK_RETURN},     {"Escape", VK_ESCAPE},    {" ", VK_SPACE},
        {"Backspace", VK_BACK}, {"PageUp", VK_PRIOR},     {"PageDown", VK_NEXT},    {"Home", VK_HOME},
        {"End", VK_END},        {"Insert", VK_INSERT},    {"Delete", VK_DELETE},    {"Shift", VK_SHIFT},
        {"Control", VK_CONTROL}, {"Alt", VK_MENU},
    };
    if (auto it = kNamed.find(key); it != kNamed.end()) return it->second;
    // The keypad's digits, plus and minus (its other keys are named above,
    // as are its digits without Num Lock).
    if (code == "NumpadAdd") return VK_ADD;
    if (code == "NumpadSubtract") return VK_SUBTRACT;
    if (code.size() == 7 && code.compare(0, 6, "Numpad") == 0 && code[6] >= '0' && code[6] <= '9')
        return static_cast<Word>(VK_NUMPAD0 + (code[6] - '0'));
    // Letters and digits by their place on the keyboard, whatever they type.
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z') return code[3];
    if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9') return code[5];
    // Plus and minus by what they type, wherever a keyboard has them; "+"
    // and "=" share a key on many keyboards, and Ctrl with either zooms.
    if (key == "+" || key == "=" || code == "Equal") return VK_OEM_PLUS;
    if (key == "-" || code == "Minus") return VK_OEM_MINUS;
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int n = 0;
        for (std::size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9') return VK_OTHER;
            n = n * 10 + (key[i] - '0');
        }
        if (n >= 1 && n <= 24) return static_cast<Word>(VK_F1 + n - 1);
    }
    return VK_OTHER;
}

TShiftState ShiftFromPage(bool shift, bool alt, bool ctrl, bool meta, int buttons) {
    TShiftState state;
    if (shift) state = state | ssShift;
    if (alt) state = state | ssAlt;
    if (ctrl) state = state | ssCtrl;
    if (meta) state = state | ssCommand;
    if (buttons & 1) state = state | ssLeft;
    if (buttons & 2) state = state | ssRight;
    if (buttons & 4) state = state | ssMiddle;
    return state;
}

TMouseButton MouseButtonFromPage(int button) { return button == 2 ? mbRight : button == 1 ? mbMiddle : mbLeft; }

extern "C" {

// A key pressed on the page, by the browser's name and code of the key and
// the modifiers held (`meta`: ⌘ on a Mac); returns 1 when the model consumed
// it, and 0 for a key the browser is to have.
EMSCRIPTEN_KEEPALIVE int mordune_key(const char* key, const char* code, int shift, int alt, int ctrl, int meta) {
    const bool taken = WindowKey(KeyFromPage(key, code), ShiftFromPage(shift, alt, ctrl, meta, 0));
    FinishWebEvent();
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mordune_click(int id) {
    ButtonClicked(id);
    FinishWebEvent();
}

// The mouse on a picture, at x, y in the element's pixels, with the DOM's
// values of the mouse event (see web_input.h).
EMSCRIPTEN_KEEPALIVE void mordune_mouse_down(int id, int button, int shift, int alt, int ctrl, int buttons, double x,
                                             double y) {
    PictureMouseDown(id, MouseButtonFromPage(button), ShiftFromPage(shift, alt, ctrl, false, buttons), x, y);
    FinishWebEvent();
}

EMSCRIPTEN_KEEPALIVE void mordune_mouse_move(int id, int shift, int alt, int ctrl, int buttons, double x, double y) {
    PictureMouseMove(id, ShiftFromPage(shift, alt, ctrl, false, buttons), x, y);
    FinishWebEvent();
}

EMSCRIPTEN_KEEPALIVE void mordune_mouse_up(int id, int button, int shift, int alt, int ctrl, int buttons, double x,
                                           double y) {
    PictureMouseUp(id, MouseButtonFromPage(button), ShiftFromPage(shift, alt, ctrl, false, buttons), x, y);
    FinishWebEvent();
}

// A range input's value, as the pointer moved it (its input event) or let
// it go (its change event: `released`).
EMSCRIPTEN_KEEPALIVE void mordune_range(int id, int value, int released) {
    RangeMoved(id, value, released != 0);
    FinishWebEvent();
}

// The viewport was resized: its size is read from the page.
EMSCRIPTEN_KEEPALIVE void mordune_resize() {
    ViewportResized();
    FinishWebEvent();
}

// The device pixel ratio changed, or a pinch zoom of the page settled, or
// the zoomed page was moved: the scale is read from the page.
EMSCRIPTEN_KEEPALIVE void mordune_scale() {
    ScreenScaleChangedOnPage();
    FinishWebEvent();
}

// The browser's forced colours or contrast preference changed: the model
// reads them from the page and chooses its theme again.
EMSCRIPTEN_KEEPALIVE void mordune_contrast() {
    if (WebPageEnded()) return;
    SystemThemeChanged();
    FinishWebEvent();
}

}  // extern "C"
