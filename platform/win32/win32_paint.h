#pragma once
// Painting helpers of the Win32 peers. Internal to the Win32 backend.

#include <windows.h>

#include <functional>

void FillSolid(HDC dc, const RECT& r, COLORREF colour);

// Paints a window through an off-screen bitmap, so that nothing flickers:
// for WM_PAINT (target null) on the window, for WM_PRINTCLIENT on the given
// device context.
void PaintBuffered(HWND window, HDC target, const std::function<void(HDC, const RECT&)>& paint);
