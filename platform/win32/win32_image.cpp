// Pictures as windows of their own class: the bitmap unscaled where it
// fits, each of its pixels a crisp block of device pixels on a scaled
// screen; scaled down to fit, smoothly, where it does not; and the mouse
// reported in bitmap pixels.

#include "application.h"
#include "form.h"
#include "image.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <algorithm>
#include <cmath>

namespace {

// The colour beyond the bitmap: the form's, as the panel around the
// picture shows it.
COLORREF BackgroundOf(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (auto* form = dynamic_cast<const TForm*>(c)) return static_cast<COLORREF>(ColorToRgb(form->Color()) & 0xFFFFFF);
    return GetSysColor(COLOR_BTNFACE);
}

// The device pixels that show the bitmap: its size at the display scale
// times the device scale.
RECT ShownRect(TImage& image) {
    const TBitmap& bitmap = image.Canvas().Bitmap();
    const double scale = image.DisplayScale() * DeviceScale();
    return RECT{0, 0, static_cast<LONG>(bitmap.Width() * scale), static_cast<LONG>(bitmap.Height() * scale)};
}

void PaintImage(TImage& image, HDC dc, const RECT& client) {
    const COLORREF background = BackgroundOf(image);
    if (!image.HasCanvas()) {
        FillSolid(dc, client, background);
        return;
    }
    const TBitmap& bitmap = image.Canvas().Bitmap();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height();  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const RECT shown = ShownRect(image);
    // Unscaled, each bitmap pixel is a block of device pixels, never
    // blurred; scaled down, the filter keeps thin lines visible.
    if (image.DisplayScale() == 1.0) {
        SetStretchBltMode(dc, COLORONCOLOR);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
    }
    StretchDIBits(dc, 0, 0, shown.right, shown.bottom, 0, 0, bitmap.Width(), bitmap.Height(), bitmap.Row(0), &info,
                  DIB_RGB_COLORS, SRCCOPY);
    // Beyond the bitmap the control shows its parent's colour.
    FillSolid(dc, RECT{shown.right, 0, client.right, client.bottom}, background);
    FillSolid(dc, RECT{0, shown.bottom, std::min(shown.right, client.right), client.bottom}, background);
}

TShiftState MouseShift(WPARAM keys) {
    unsigned bits = 0;
    if (keys & MK_SHIFT) bits |= ssShift;
    if (keys & MK_CONTROL) bits |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0) bits |= ssAlt;
    if (keys & MK_LBUTTON) bits |= ssLeft;
    if (keys & MK_RBUTTON) bits |= ssRight;
    if (keys & MK_MBUTTON) bits |= ssMiddle;
    return TShiftState::FromBits(bits);
}

// Reports a mouse message to the picture's handlers in bitmap pixels.
void Mouse(TImage& image, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    const TPoint p = image.BitmapPixelAt(FromDevice(x), FromDevice(y));
    const TShiftState shift = MouseShift(wParam);
    TMouseButton button = mbLeft;
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) button = mbRight;
    if (message == WM_MBUTTONDOWN || message == WM_MBUTTONUP) button = mbMiddle;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (image.OnMouseDown) Dispatch([&] { image.OnMouseDown(&image, button, shift, p.X, p.Y); });
        break;
    case WM_MOUSEMOVE:
        if (image.OnMouseMove) Dispatch([&] { image.OnMouseMove(&image, shift, p.X, p.Y); });
        break;
    default:
        if (image.OnMouseUp) Dispatch([&] { image.OnMouseUp(&image, button, shift, p.X, p.Y); });
        break;
    }
}

LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TWin32Window* peer = PeerOfWindow(window);
    if (!peer) return DefWindowProcW(window, message, wParam, lParam);
    auto& image = static_cast<TImage&>(peer->Control());
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintBuffered(window, message == WM_PRINTCLIENT ? reinterpret_cast<HDC>(wParam) : nullptr,
                      [&image](HDC dc, const RECT& client) { PaintImage(image, dc, client); });
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The drag goes on beyond the picture until the button is released.
        SetCapture(window);
        Mouse(image, message, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
        Mouse(image, message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE: Mouse(image, message, wParam, lParam); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A changed rectangle of the bitmap repaints where the window shows it.
class ImagePeer : public TWin32PeerOf<TControlPeer> {
public:
    explicit ImagePeer(TImage& image)
        : TWin32PeerOf<TControlPeer>(CreateChildWindow(WindowClass(L"MorduneImage", ImageProc), 0), image),
          image_(image) {}

    void Repaint(const TRect& r) override {
        const double scale = image_.DisplayScale() * DeviceScale();
        // Smooth filtering reaches a pixel beyond the scaled rectangle.
        const int grow = image_.DisplayScale() == 1.0 ? 0 : 1;
        RECT area{static_cast<LONG>(std::floor(r.Left * scale)) - grow, static_cast<LONG>(std::floor(r.Top * scale)) - grow,
                  static_cast<LONG>(std::ceil(r.Right * scale)) + grow,
                  static_cast<LONG>(std::ceil(r.Bottom * scale)) + grow};
        InvalidateRect(Handle(), &area, FALSE);
    }

private:
    TImage& image_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeWin32ImagePeer(TImage& image) { return std::make_unique<ImagePeer>(image); }
