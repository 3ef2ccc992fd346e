#include "web_input.h"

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
    // Letters and digits by their place on the keyboard, whatever they type.
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z') return code[3];
    if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9') return code[5];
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

TShiftState ShiftFromPage(bool shift, bool alt, bool ctrl, int buttons) {
    TShiftState state;
    if (shift) state = state | ssShift;
    if (alt) state = state | ssAlt;
    if (ctrl) state = state | ssCtrl;
    if (buttons & 1) state = state | ssLeft;
    if (buttons & 2) state = state | ssRight;
    if (buttons & 4) state = state | ssMiddle;
    return state;
}

TMouseButton MouseButtonFromPage(int button) { return button == 2 ? mbRight : button == 1 ? mbMiddle : mbLeft; }
