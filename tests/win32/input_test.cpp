// Windows' virtual keys in the model's terms: the model's codes are Windows'
// own for every key it names, and any other key is VK_OTHER.

#include "events.h"

#include <gtest/gtest.h>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32_input.h"

namespace {

// Runs a table of Windows virtual keys through KeyFromWin32 and compares each result with the
// model's code. Wanted codes are literals, since the VK_ names Windows defines are its own macros
// here and would not pin the numbers.
TEST(Win32InputTest, VirtualKeysAreTheModelsKeys) {
    struct Case {
        const char* what;
        WPARAM virtualKey;
        Word want;
    };
    // Keypad and main keys must stay apart: 0 is 0x60 on the keypad but '0', 0x30, on the main
    // keys. F keys run on from F1 at 112, so F24 is 112 + 23 = 135. The keypad's * is 0x6A,
    // between 9 at 0x69 and + at 0x6B, so one unbroken keypad range would wrongly pass it.
    const Case cases[] = {
        {"A", 'A', 'A'},
        {"Z", 'Z', 'Z'},
        {"0", '0', '0'},
        {"9", '9', '9'},
        {"the keypad's 0", VK_NUMPAD0, 0x60},
        {"the keypad's 9", VK_NUMPAD9, 0x69},
        {"the keypad's +", VK_ADD, 0x6B},
        {"the keypad's -", VK_SUBTRACT, 0x6D},
        {"+ on the main keys", VK_OEM_PLUS, 0xBB},
        {"- on the main keys", VK_OEM_MINUS, 0xBD},
        {"F1", VK_F1, 112},
        {"F4", VK_F4, 115},
        {"F5", VK_F5, 116},
        {"F11", VK_F11, 122},
        {"F24", VK_F24, 135},
        {"Tab", VK_TAB, 9},
        {"Enter", VK_RETURN, 13},
        {"Escape", VK_ESCAPE, 27},
        {"Space", VK_SPACE, 32},
        {"Backspace", VK_BACK, 8},
        {"Page Up", VK_PRIOR, 33},
        {"Page Down", VK_NEXT, 34},
        {"End", VK_END, 35},
        {"Home", VK_HOME, 36},
        {"Left", VK_LEFT, 37},
        {"Up", VK_UP, 38},
        {"Right", VK_RIGHT, 39},
        {"Down", VK_DOWN, 40},
        {"Insert", VK_INSERT, 45},
        {"Delete", VK_DELETE, 46},
        {"Shift", VK_SHIFT, 16},
        {"Control", VK_CONTROL, 17},
        {"Alt", VK_MENU, 18},
        {"the Windows key", VK_LWIN, VK_OTHER},
        {"the application key", VK_APPS, VK_OTHER},
        {"the keypad's *", VK_MULTIPLY, VK_OTHER},
        {"; on the main keys", VK_OEM_1, VK_OTHER},
        {"Caps Lock", VK_CAPITAL, VK_OTHER},
        {"the Japanese keyboard's conversion key", VK_CONVERT, VK_OTHER},
        {"a code no key has", 0xE8, VK_OTHER},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's text names the key that
    // failed.
    for (const Case& c : cases) EXPECT_EQ(KeyFromWin32(c.virtualKey), c.want) << c.what;
}

}  // namespace
