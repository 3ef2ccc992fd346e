#pragma once
// The backend the desktop program runs on.

#include "qt_backend.h"

using TNativeBackend = TQtBackend;

// The desktop program writes to the output it was given.
inline void UseCallersConsole() {}
