#include "win32_paint.h"

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void PaintBuffered(HWND window, HDC target, const std::function<void(HDC, const RECT&)>& paint) {
    RECT client{};
    GetClientRect(window, &client);
    PAINTSTRUCT ps{};
    HDC dc = target ? target : BeginPaint(window, &ps);
    const int width = client.right, height = client.bottom;
    if (width > 0 && height > 0) {
        HDC buffer = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = SelectObject(buffer, bitmap);
        paint(buffer, client);
        BitBlt(dc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, old);
        DeleteObject(bitmap);
        DeleteDC(buffer);
    }
    if (!target) EndPaint(window, &ps);
}
