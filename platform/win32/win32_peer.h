#pragma once
// The Win32 peers: each shows one control of the component model as a
// window. Internal to the Win32 backend.
//
// The model's headers come first: Windows' headers define the VK_ names,
// which the model declares as constants, as macros.

#include "control.h"
#include "peer.h"
#include "win32_accessibility.h"
#include "win32_support.h"

#include <windows.h>

#include <memory>
#include <string>

class TForm;
class TPanel;
class TButton;
class TImage;
class TTrackBar;
class TScrollBar;
class TTimer;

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
    // The roles reach the system together when the form is first shown
    // (win32_form.cpp); a role told after that, at once.
    void SetAccessibleRole(TAccessibleRole role) override {
        role_ = role;
        if (IsWindowVisible(GetAncestor(window_, GA_ROOT))) ::SetAccessibleRole(window_, role);
    }
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;
    void Rescale() override { if (placed_) SetBounds(bounds_); }

    // Device pixels per model pixel where the window is now.
    double DeviceScale() const { return ::DeviceScaleOf(window_); }
    int ToDevice(int32_t modelPixels) const { return ::ToDeviceOf(window_, modelPixels); }
    RECT ToDevice(const TRect& r) const { return ::ToDeviceOf(window_, r); }
    double FromDevice(int devicePixels) const { return ::FromDeviceOf(window_, devicePixels); }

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
std::unique_ptr<TTimerPeer> MakeWin32TimerPeer(TTimer& timer);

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
    const double scale = DeviceScale();
    ::SetParent(window_, window ? window->Handle() : ParkingWindow());
    // In a window on a screen of another scale, it is shown anew at that one.
    if (DeviceScale() != scale) Rescale();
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
