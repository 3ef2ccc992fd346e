#pragma once
// What the Win32 backend's tests share: a control's window, running the
// messages waiting, and what a window paints. Include after the model's
// headers: Windows' define the VK_ names as macros.

#include "control.h"
#include "win32_backend.h"

#include <windows.h>

#include <cstdint>
#include <vector>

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

// The system moving the form's window to a screen of the given dpi, where
// it keeps its place.
inline void MoveToScreenOf(const TControl& form, UINT dpi) {
    HWND window = WindowOf(form);
    RECT r{};
    GetWindowRect(window, &r);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    ProcessMessages();
}

// The client area of a window as it paints it, pixels 0x00RRGGBB.
struct TPainted {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline TPainted Paint(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    TPainted p;
    p.width = client.right;
    p.height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC memory = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    GdiFlush();
    const auto* data = static_cast<const uint32_t*>(bits);
    p.pixels.assign(data, data + static_cast<size_t>(p.width) * p.height);
    for (uint32_t& v : p.pixels) v &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    return p;
}
