#pragma once
// What the Win32 backend's tests share: a control's window, and running the
// messages waiting. Include after the model's headers: Windows' define the
// VK_ names as macros.

#include "control.h"
#include "win32_backend.h"

#include <windows.h>

inline HWND WindowOf(const TControl& c) { return static_cast<HWND>(Win32Window(&c)); }

// Runs the messages waiting, so that windows are placed and painted.
inline void ProcessMessages() {
    MSG msg;
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(20);
    }
}
