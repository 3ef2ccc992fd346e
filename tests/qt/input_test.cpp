// Qt's keys in the model's terms: each key the model names from Qt's code
// for it, the keypad's told apart, and every other key as VK_OTHER.

#include "qt_input.h"

#include <gtest/gtest.h>

namespace {

// Checks the two conversions that put Qt input into the model's terms: KeyFromQt makes one virtual
// key from Qt's key code and modifiers, and ShiftFromQt makes the shift state from the modifiers
// and, if passed, the mouse buttons. Both are called directly, without a window or an event. The
// keys run through a table, the shift states through single calls.
TEST(QtInputTest, KeysAreTheModelsVirtualKeys) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        Word want;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    // The keypad modifier changes the result for digits, + and -, so 7 becomes VK_NUMPAD0 + 7, but
    // Left stays VK_LEFT. Shift+Tab, which Qt names Key_Backtab, is still VK_TAB, so only the
    // shift state tells the two directions apart. The + and = keys share VK_OEM_PLUS.
    const Case cases[] = {
        {"A", Qt::Key_A, none, 'A'},
        {"Z, with Ctrl", Qt::Key_Z, Qt::ControlModifier, 'Z'},
        {"0", Qt::Key_0, none, '0'},
        {"9", Qt::Key_9, none, '9'},
        {"the keypad's 0", Qt::Key_0, keypad, VK_NUMPAD0},
        {"the keypad's 7", Qt::Key_7, keypad, VK_NUMPAD0 + 7},
        {"F1", Qt::Key_F1, none, VK_F1},
        {"F4", Qt::Key_F4, Qt::AltModifier, VK_F4},
        {"F5", Qt::Key_F5, none, VK_F5},
        {"F11", Qt::Key_F11, none, VK_F11},
        {"F24", Qt::Key_F24, none, VK_F1 + 23},
        {"Left", Qt::Key_Left, none, VK_LEFT},
        {"Up", Qt::Key_Up, none, VK_UP},
        {"Right", Qt::Key_Right, none, VK_RIGHT},
        {"Down", Qt::Key_Down, none, VK_DOWN},
        {"the keypad's Left is Left", Qt::Key_Left, keypad, VK_LEFT},
        {"Tab", Qt::Key_Tab, none, VK_TAB},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {"Return", Qt::Key_Return, none, VK_RETURN},
        {"the keypad's Enter", Qt::Key_Enter, keypad, VK_RETURN},
        {"Escape", Qt::Key_Escape, none, VK_ESCAPE},
        {"Space", Qt::Key_Space, none, VK_SPACE},
        {"Backspace", Qt::Key_Backspace, none, VK_BACK},
        {"Page Up", Qt::Key_PageUp, none, VK_PRIOR},
        {"Page Down", Qt::Key_PageDown, none, VK_NEXT},
        {"Home", Qt::Key_Home, none, VK_HOME},
        {"End", Qt::Key_End, none, VK_END},
        {"Insert", Qt::Key_Insert, none, VK_INSERT},
        {"Delete", Qt::Key_Delete, none, VK_DELETE},
        {"Shift", Qt::Key_Shift, none, VK_SHIFT},
        {"Control", Qt::Key_Control, none, VK_CONTROL},
        {"Alt", Qt::Key_Alt, none, VK_MENU},
        {"+", Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS},
        {"=", Qt::Key_Equal, none, VK_OEM_PLUS},
        {"-", Qt::Key_Minus, none, VK_OEM_MINUS},
        {"the keypad's +", Qt::Key_Plus, keypad, VK_ADD},
        {"the keypad's -", Qt::Key_Minus, keypad, VK_SUBTRACT},
        {"a key without a code", Qt::Key_Semicolon, none, VK_OTHER},
        {"the Meta key", Qt::Key_Meta, none, VK_OTHER},
        {"a letter of another script", Qt::Key_Adiaeresis, none, VK_OTHER},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromQt(c.key, c.modifiers), c.want) << c.what;
}

TEST(QtInputTest, ModifiersAndButtonsAreTheModelsShiftState) {
    EXPECT_EQ(ShiftFromQt(Qt::NoModifier), TShiftState());
    EXPECT_EQ(ShiftFromQt(Qt::ShiftModifier | Qt::ControlModifier), TShiftState(ssShift) | ssCtrl);
    // Keypad and Meta have no counterpart in the shift state and are dropped: Alt with keypad
    // gives ssAlt alone, and Meta by itself gives the empty state.
    EXPECT_EQ(ShiftFromQt(Qt::AltModifier | Qt::KeypadModifier), TShiftState(ssAlt));
    EXPECT_EQ(ShiftFromQt(Qt::MetaModifier), TShiftState());
    // The buttons may be left out, as above; when given, their flags join those of the keys.
    EXPECT_EQ(ShiftFromQt(Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
              TShiftState(ssCtrl) | ssLeft | ssMiddle);
    EXPECT_EQ(ShiftFromQt(Qt::NoModifier, Qt::RightButton), TShiftState(ssRight));
}

}  // namespace
