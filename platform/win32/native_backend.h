#pragma once
// The backend the Windows program runs on.

#include "win32_backend.h"

using TNativeBackend = TWin32Backend;
