// Forms as top-level windows. The window reports resizes and changes of its
// state to the model, and that it has been placed once it has its final
// size; it reports the scale of the screen it is on when it is shown and
// whenever the system moves it to a screen of another scale, so that its
// pictures are painted for that scale; it keeps the model's minimum client
// size and the keyboard focus of its controls while it is inactive. Keys are
// routed by the message loop (win32_backend.cpp).

#include "form.h"
#include "theme_choice.h"
#include "win32_accessibility.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <cmath>

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

int ModelPixels(HWND window, int device) { return static_cast<int>(std::lround(FromDeviceOf(window, device))); }
// A size in whole model pixels that fits in the device pixels: at 150 % or
// with an odd caption bar at 200 %, no control reaches beyond the client
// area.
int ModelSize(HWND window, int device) { return static_cast<int>(std::floor(FromDeviceOf(window, device) + 1e-9)); }

// Device pixels per model pixel on the screen the window is on, where the
// system tells it (Windows 10 1607 and later); otherwise the scale known.
double WindowScale(HWND window) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto get = reinterpret_cast<TGetDpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = get ? get(window) : 0;
    return dpi ? dpi / 96.0 : DeviceScaleOf(window);
}

// The window rectangle around a client rectangle, in device pixels.
RECT WindowAround(RECT client) {
    AdjustWindowRectEx(&client, kStyle, FALSE, 0);
    return client;
}

class FormPeer;
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class FormPeer : public TWin32PeerOf<TFormPeer> {
public:
    explicit FormPeer(TForm& form)
        : TWin32PeerOf<TFormPeer>(CreateWindowExW(0, WindowClass(L"MorduneForm", FormProc), L"", kStyle,
                                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr),
                                  form),
          form_(form) {}
    ~FormPeer() override { ForgetWindowScale(Handle()); }

    // A top-level window has no parent and is placed by the window system.
    void SetParent(TControlPeer*) override {}
    void SetBounds(const TRect&) override {}
    void SetVisible(bool visible) override {
        if (!visible) ShowWindow(Handle(), SW_HIDE);
    }
    void Rescale() override {}
    // A top-level window is no tab stop, and its style's tab stop bit is
    // its maximise box.
    void SetTabStop(bool) override {}

    // After ShowWindow the maximised window has its final client size: the
    // caption bar and frame are the window's own. The first resize the form
    // handles has that size.
    void ShowMaximized() override {
        DescribeControls();
        TellScale(WindowScale(Handle()));
        ShowWindow(Handle(), SW_SHOWMAXIMIZED);
        Place();
    }
    void ShowNormal(const TRect& geometry) override {
        DescribeControls();
        SetGeometry(geometry);
        TellScale(WindowScale(Handle()));
        ShowWindow(Handle(), SW_SHOWNORMAL);
        Place();
    }
    void ShowMinimized() override { ShowWindow(Handle(), SW_SHOWMINIMIZED); }
    void SetGeometry(const TRect& g) override {
        const RECT r = WindowAround(RECT{ToDevice(g.Left), ToDevice(g.Top), ToDevice(g.Right), ToDevice(g.Bottom)});
        SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The client area's place on the screen.
    TRect Geometry() const override {
        RECT client{};
        GetClientRect(Handle(), &client);
        POINT origin{0, 0};
        ClientToScreen(Handle(), &origin);
        HWND window = Handle();
        return TRect{ModelPixels(window, origin.x), ModelPixels(window, origin.y),
                     ModelPixels(window, origin.x + client.right), ModelPixels(window, origin.y + client.bottom)};
    }
    void Activate() override { SetForegroundWindow(Handle()); }
    void Close() override { PostMessageW(Handle(), WM_CLOSE, 0, 0); }
    void SetMinimumSize(int32_t width, int32_t height) override {
        minWidth_ = width;
        minHeight_ = height;
    }
    void SetColor(TColor color) override {
        colour_ = static_cast<COLORREF>(ColorToRgb(color) & 0xFFFFFF);
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), Wide(caption).c_str()); }

    TForm& Form() const { return form_; }
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    // The device scale the form's pictures are painted at, told to the model.
    void TellScale(double scale);

private:
    // The roles of the controls, which depend on what they hold, once the
    // form is loaded.
    static void DescribeControls() {
        ForEachPeer([](TWin32Window& peer) { ::SetAccessibleRole(peer.Handle(), peer.AccessibleRole()); });
    }
    void Place() {
        RECT client{};
        GetClientRect(Handle(), &client);
        form_.WindowPlaced(ModelSize(Handle(), client.right), ModelSize(Handle(), client.bottom));
    }
    void Resized(WPARAM kind, int width, int height) {
        form_.WindowStateChanged(kind == SIZE_MAXIMIZED   ? wsMaximized
                                 : kind == SIZE_MINIMIZED ? wsMinimized
                                                          : wsNormal);
        if (kind != SIZE_MINIMIZED) form_.WindowResized(ModelSize(Handle(), width), ModelSize(Handle(), height));
    }

    TForm& form_;
    COLORREF colour_ = GetSysColor(COLOR_BTNFACE);
    int32_t minWidth_ = 0, minHeight_ = 0;
    HWND focused_ = nullptr;  // the focused control while the window is inactive
};

LRESULT FormPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = Handle();
    LRESULT notified = 0;
    if (ForwardNotification(message, wParam, lParam, notified)) return notified;
    switch (message) {
    case WM_SIZE: Resized(wParam, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        const RECT r = WindowAround(RECT{0, 0, ToDevice(minWidth_), ToDevice(minHeight_)});
        info->ptMinTrackSize = POINT{r.right - r.left, r.bottom - r.top};
        return 0;
    }
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window, &client);
        FillSolid(reinterpret_cast<HDC>(wParam), client, colour_);
        return 1;
    }
    case WM_PRINTCLIENT:
        PaintBuffered(window, reinterpret_cast<HDC>(wParam),
                      [this](HDC dc, const RECT& client) { FillSolid(dc, client, colour_); });
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window, focus)) focused_ = focus;
        } else if (focused_ && IsWindow(focused_) && IsChild(window, focused_)) {
            ::SetFocus(focused_);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        // The pictures painted and every control placed again at the new
        // scale, then the window where the system suggests; its resize lays
        // the form out anew.
        TellScale(HIWORD(wParam) ? HIWORD(wParam) / 96.0 : DeviceScale());
        const auto* r = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        // The high-contrast setting or the system's colours may have
        // changed: the model reads them again and keeps its theme where
        // they did not.
        SystemThemeChanged();
        break;
    case WM_DESTROY:
        form_.WindowClosed();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Each window keeps the scale of the screen it is on: a new one is told to
// its form, and the controls in the window are placed again at it.
void FormPeer::TellScale(double scale) {
    HWND window = Handle();
    const bool changed = scale != DeviceScale();
    SetWindowScale(window, scale);
    form_.WindowScaleChanged(DeviceScale());
    if (!changed) return;
    ForEachPeer([window](TWin32Window& peer) {
        if (GetAncestor(peer.Handle(), GA_ROOT) == window) peer.Rescale();
    });
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* peer = PeerOfWindowAs<FormPeer>(window)) return peer->Message(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TForm* FormOfWindow(HWND window) {
    auto* peer = PeerOfWindowAs<FormPeer>(GetAncestor(window, GA_ROOT));
    return peer ? &peer->Form() : nullptr;
}

std::unique_ptr<TFormPeer> MakeWin32FormPeer(TForm& form) {
    auto peer = std::make_unique<FormPeer>(form);
    // Controls are placed at the scale of the screen the window is on; the
    // model hears of it when the window is shown.
    HWND window = peer->TWin32PeerOf<TFormPeer>::Handle();
    SetWindowScale(window, WindowScale(window));
    return peer;
}
