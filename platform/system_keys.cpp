#include "system_keys.h"

// A form takes every key it is given except these, which it leaves to what
// holds its window as a program on the desktop leaves them to the system:
// - Alt+F4, which closes the window;
// - the browser's zoom (Ctrl with +, =, - or 0, on the main keys or the
//   keypad), reload (F5, Ctrl+R), full screen (F11), print (Ctrl+P), find
//   (Ctrl+F) and address bar (Ctrl+L), which pupils use on the lesson's page
//   as on any other; ⌘ counts as Ctrl, as on a Mac.
// Shift may be held too (Ctrl+Shift+R reloads past the cache, Ctrl+Shift+=
// is Ctrl++ on many keyboards), Alt never but for Alt+F4: Ctrl+Alt is the
// AltGr of many keyboards, which types characters. None of these keys is a
// key of the lesson, which keeps every key it describes.
bool IsSystemKey(Word key, TShiftState shift) {
    const bool alt = shift.Contains(ssAlt);
    if (key == VK_F4) return alt;
    if (alt) return false;
    if (key == VK_F5 || key == VK_F11) return true;
    if (!shift.Contains(ssCtrl) && !shift.Contains(ssCommand)) return false;
    switch (key) {
    case 'R':
    case 'P':
    case 'F':
    case 'L':
    case '0':
    case VK_NUMPAD0:
    case VK_OEM_PLUS:
    case VK_ADD:
    case VK_OEM_MINUS:
    case VK_SUBTRACT: return true;
    default: return false;
    }
}
