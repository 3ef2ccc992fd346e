#pragma once
// The Win32 backend's keys in the component model's terms, and the keys
// pressed in a form's window routed through the model. Internal to the
// Win32 backend.
//
// The model's headers come first: Windows' headers define the VK_ names,
// which the model declares as constants, as macros.

#include "events.h"

#include <windows.h>

// The model's virtual key of a Windows virtual key (a key message's
// wParam); VK_OTHER for any key the model has no code for.
Word KeyFromWin32(WPARAM virtualKey);
// The modifier keys held now, as the model's shift state.
TShiftState KeyboardShift();

// One message of the program's loop. A key pressed in a form goes to the
// model first, and on to the system (made into characters and sent to its
// window) only when the model did not consume it; every other message goes
// to its window.
void DeliverMessage(const MSG& msg);
