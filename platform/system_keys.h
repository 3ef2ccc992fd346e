#pragma once
// The keys that belong to whatever holds a form's window, not to the form:
// the window system's and the browser's own.

#include "events.h"

// Whether the key, with the modifiers held, is one that the window system or
// the browser acts on for itself. A form routes such a key to no control and
// no handler and reports it unconsumed, so that it reaches them.
bool IsSystemKey(Word key, TShiftState shift);
