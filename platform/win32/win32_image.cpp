// Pictures as windows of their own class. The model paints the canvas at the
// scale the picture is shown at on this screen and tells how many control
// pixels one bitmap pixel covers: where that times the device scale is 1,
// the bitmap is copied one bitmap pixel per device pixel, unfiltered, so
// that every pixel keeps the canvas's exact colour; otherwise (a picture
// painted at the least figure scale and shown smaller still) it is scaled
// smoothly to its shown size. The told background fills the rest. The mouse
// goes to the picture in control pixels, which the model maps to the
// canvas's.

#include "image.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <algorithm>
#include <cmath>

namespace {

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

class ImagePeer : public TWin32PeerOf<TImagePeer> {
public:
    ImagePeer(HWND window, TImage& image) : TWin32PeerOf<TImagePeer>(window, image), image_(image) {}

    void SetBitmap(const TBitmap* bitmap, double shown) override {
        bitmap_ = bitmap;
        shown_ = shown;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
    // A changed rectangle of the bitmap repaints the device pixels that show
    // it, rounded outwards.
    void BitmapChanged(const TRect& r) override {
        const double scale = ShownDeviceScale();
        // Smooth filtering reaches a pixel beyond the scaled rectangle.
        const int grow = OneToOne() ? 0 : 1;
        RECT area{static_cast<LONG>(std::floor(r.Left * scale)) - grow,
                  static_cast<LONG>(std::floor(r.Top * scale)) - grow,
                  static_cast<LONG>(std::ceil(r.Right * scale)) + grow,
                  static_cast<LONG>(std::ceil(r.Bottom * scale)) + grow};
        InvalidateRect(Handle(), &area, FALSE);
    }
    void SetBackground(TColor color) override {
        background_ = static_cast<COLORREF>(ColorToRgb(color) & 0xFFFFFF);
        InvalidateRect(Handle(), nullptr, FALSE);
    }
    // MSAA and UIA hear the numbers in the accessible description.
    void SetDataTable(const TDataTable&) override {}
    void SetTouchDrag(TTouchDrag) override {}
    void Rescale() override {
        TWin32PeerOf<TImagePeer>::Rescale();
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    void Paint(HDC dc, const RECT& client) const;
    // Reports a mouse message to the picture in control pixels.
    void Mouse(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Device pixels per bitmap pixel.
    double ShownDeviceScale() const { return shown_ * DeviceScale(); }
    // One bitmap pixel per device pixel: the model painted the canvas at
    // the screen's scale.
    bool OneToOne() const { return ShownOneToOne(shown_, DeviceScale()); }

    TImage& image_;
    const TBitmap* bitmap_ = nullptr;
    double shown_ = 1.0;  // control pixels per bitmap pixel
    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
};

void ImagePeer::Paint(HDC dc, const RECT& client) const {
    if (!bitmap_) {
        FillSolid(dc, client, background_);
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap_->Width();
    info.bmiHeader.biHeight = -bitmap_->Height();  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    LONG right = bitmap_->Width(), bottom = bitmap_->Height();
    if (OneToOne()) {
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(right), static_cast<DWORD>(bottom), 0, 0, 0,
                          static_cast<UINT>(bottom), bitmap_->Pixels(), &info, DIB_RGB_COLORS);
    } else {
        // The bitmap at its shown size in device pixels; the filter keeps
        // thin lines visible where it is made smaller.
        const double scale = ShownDeviceScale();
        right = std::max<LONG>(1, std::lround(right * scale));
        bottom = std::max<LONG>(1, std::lround(bottom * scale));
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchDIBits(dc, 0, 0, right, bottom, 0, 0, bitmap_->Width(), bitmap_->Height(), bitmap_->Pixels(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    FillSolid(dc, RECT{right, 0, client.right, client.bottom}, background_);
    FillSolid(dc, RECT{0, bottom, std::min(right, client.right), client.bottom}, background_);
}

void ImagePeer::Mouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const double x = FromDevice(static_cast<short>(LOWORD(lParam))), y = FromDevice(static_cast<short>(HIWORD(lParam)));
    const TShiftState shift = MouseShift(wParam);
    TMouseButton button = mbLeft;
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) button = mbRight;
    if (message == WM_MBUTTONDOWN || message == WM_MBUTTONUP) button = mbMiddle;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: image_.MouseDown(button, shift, x, y); break;
    case WM_MOUSEMOVE: image_.MouseMove(shift, x, y); break;
    default: image_.MouseUp(button, shift, x, y); break;
    }
}

LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* peer = PeerOfWindowAs<ImagePeer>(window);
    if (!peer) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintBuffered(window, message == WM_PRINTCLIENT ? reinterpret_cast<HDC>(wParam) : nullptr,
                      [peer](HDC dc, const RECT& client) { peer->Paint(dc, client); });
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The drag goes on beyond the picture until the button is released.
        SetCapture(window);
        peer->Mouse(message, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
        peer->Mouse(message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE: peer->Mouse(message, wParam, lParam); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<TImagePeer> MakeWin32ImagePeer(TImage& image) {
    return std::make_unique<ImagePeer>(CreateChildWindow(WindowClass(L"MorduneImage", ImageProc), 0), image);
}
