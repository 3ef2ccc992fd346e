#pragma once
// The Win32 peers: each shows one control of the component model as a
// window. Internal to the Win32 backend.
//
// The model's headers come first: Windows' headers define the VK_ names,
// which the model declares as constants, as macros.

#include "control.h"
#include "peer.h"
#include "win32_accessibility.h"

#include <windows.h>

#include <memory>
#include <string>

class TForm;
class TPanel;
class TButton;
class TImage;
class TTrackBar;
class TScrollBar;

// UTF-8, the model's text, to and from Windows' UTF-16.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

// Device pixels per model pixel: 1 at 96 dpi, 2 at 200 %. The model lays out
// in pixels at 96 dpi; its peers are placed and drawn at the screen's scale.
double DeviceScale();
void SetDeviceScale(double scale);
int ToDevice(int32_t modelPixels);
double FromDevice(int devicePixels);
// A rectangle of model pixels in device pixels.
RECT ToDevice(const TRect& r);

// A hidden window that holds the peers no control has been put into yet.
HWND ParkingWindow();

// What every Win32 peer has: its window, and the notifications that its
// parent window receives for it (a button's click, a bar's scrolling).
class TWin32Window {
public:
    virtual ~TWin32Window() = default;
    virtual HWND Handle() const = 0;
    // What the control is to assistive technology, as the model told it;
    // given to the system once the form is loaded and shown.
    virtual TAccessibleRole AccessibleRole() const = 0;
    // A WM_COMMAND, WM_HSCROLL or WM_VSCROLL sent to the parent about this
    // window.
    virtual void Notified(UINT, WPARAM) {}
    // What the peer shows again at a new device scale.
    virtual void Rescale() = 0;
};

// The peer of a window, or null for a window that is no peer.
TWin32Window* PeerOfWindow(HWND window);
// The peer of a window as the given kind of peer, or null.
template <class Peer>
Peer* PeerOfWindowAs(HWND window) {
    return dynamic_cast<Peer*>(PeerOfWindow(window));
}
// Forwards a parent's notification about a child (WM_COMMAND, WM_HSCROLL,
// WM_VSCROLL) to the child's peer; returns true when the message was one.
bool ForwardNotification(UINT message, WPARAM wParam, LPARAM lParam);
// Every peer, for a change of the device scale.
void ForEachPeer(void (*visit)(TWin32Window&));

// The window class of the given name with the given procedure, registered
// once.
const wchar_t* WindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

// A child window of the given class, hidden, in the parking window.
HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle = 0);

void RegisterPeer(HWND window, TWin32Window* peer);
void UnregisterPeer(HWND window, TWin32Window* peer);

// The hint of a window, shown by a tooltip while the pointer rests on it;
// an empty hint shows none. Returns the tooltip window, made with the first
// hint, which the caller destroys with the window.
HWND ShowHint(HWND window, HWND tooltip, const std::string& hint);

// The operations every peer carries out the same way on its window. The
// peer owns the window; controls are deleted children first, so a window is
// never destroyed by its parent before its peer.
template <class Base>
class TWin32PeerOf : public Base, public TWin32Window {
public:
    TWin32PeerOf(HWND window, TControl& control);
    ~TWin32PeerOf() override;

    HWND Handle() const override { return window_; }
    TAccessibleRole AccessibleRole() const override { return role_; }

    void SetParent(TControlPeer* parent) override;
    void SetBounds(const TRect& r) override;
    void SetVisible(bool visible) override;
    void SetFont(const TFont&) override {}
    void SetHint(const std::string& hint) override { tooltip_ = ShowHint(window_, tooltip_, hint); }
    void SetTabStop(bool tabStop) override;
    // A hidden or disabled window takes no focus.
    void SetFocus() override {
        if (IsWindowVisible(window_) && IsWindowEnabled(window_)) ::SetFocus(window_);
    }
    bool HasFocus() const override { return GetFocus() == window_; }
    void SetAccessibleRole(TAccessibleRole role) override { role_ = role; }
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;
    void Rescale() override { if (placed_) SetBounds(bounds_); }

private:
    HWND window_;
    HWND tooltip_ = nullptr;
    TAccessibleRole role_ = arDefault;
    TRect bounds_;
    bool placed_ = false;
};

std::unique_ptr<TFormPeer> MakeWin32FormPeer(TForm& form);
std::unique_ptr<TPanelPeer> MakeWin32PanelPeer(TPanel& panel);
std::unique_ptr<TButtonPeer> MakeWin32ButtonPeer(TButton& button);
std::unique_ptr<TImagePeer> MakeWin32ImagePeer(TImage& image);
std::unique_ptr<TRangedPeer> MakeWin32TrackBarPeer(TTrackBar& trackBar);
std::unique_ptr<TRangedPeer> MakeWin32ScrollBarPeer(TScrollBar& scrollBar);

// The form shown in the window that holds the given window, or null.
TForm* FormOfWindow(HWND window);

template <class Base>
TWin32PeerOf<Base>::TWin32PeerOf(HWND window, TControl&) : window_(window) {
    RegisterPeer(window_, this);
}

template <class Base>
TWin32PeerOf<Base>::~TWin32PeerOf() {
    UnregisterPeer(window_, this);
    if (tooltip_) DestroyWindow(tooltip_);
    DestroyWindow(window_);
}

template <class Base>
void TWin32PeerOf<Base>::SetParent(TControlPeer* parent) {
    auto* window = dynamic_cast<TWin32Window*>(parent);
    ::SetParent(window_, window ? window->Handle() : ParkingWindow());
}

template <class Base>
void TWin32PeerOf<Base>::SetBounds(const TRect& r) {
    bounds_ = r;
    placed_ = true;
    const RECT d = ToDevice(r);
    MoveWindow(window_, d.left, d.top, d.right - d.left, d.bottom - d.top, TRUE);
}

template <class Base>
void TWin32PeerOf<Base>::SetVisible(bool visible) {
    // A hidden window takes no keys: the focus it held goes to its form's
    // window, which routes the keys to the model.
    HWND focus = GetFocus();
    if (!visible && focus && (focus == window_ || IsChild(window_, focus))) ::SetFocus(GetAncestor(window_, GA_ROOT));
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

template <class Base>
void TWin32PeerOf<Base>::SetTabStop(bool tabStop) {
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    SetWindowLongPtrW(window_, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
}

template <class Base>
void TWin32PeerOf<Base>::SetAccessibleName(const std::string& name) {
    SetAccessibleText(window_, name, nullptr);
}

template <class Base>
void TWin32PeerOf<Base>::SetAccessibleDescription(const std::string& description) {
    SetAccessibleText(window_, {}, &description);
}
