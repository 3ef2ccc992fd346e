#pragma once
// The page's keys and mouse buttons in the component model's terms. The page
// passes the browser's own values (a key's name and code, the DOM's numbers
// of mouse buttons) to the entry points in web_input.cpp, and they are read
// here, once. Internal to the web backend.

#include "events.h"

#include <string>

// The model's virtual key of a key event's `key` and `code`.
Word KeyFromPage(const std::string& key, const std::string& code);
// The modifier keys held (`meta`: a Mac's ⌘) and the DOM's bit set of mouse
// buttons held (`buttons`: 1 left, 2 right, 4 middle).
TShiftState ShiftFromPage(bool shift, bool alt, bool ctrl, bool meta, int buttons);
// The DOM's number of the button that changed (`button`: 0 left, 1 middle,
// 2 right).
TMouseButton MouseButtonFromPage(int button);
