#pragma once
// What the Win32 peers share: text conversion, the device scale of each
// window, the parking window, the registry of peers and window classes, and
// hints. Internal to the Win32 backend.
//
// The model's headers come first: Windows' headers define the VK_ names,
// which the model declares as constants, as macros.

#include "events.h"
#include "graphics_types.h"
#include "peer.h"

#include <windows.h>

#include <functional>
#include <string>

// UTF-8, the model's text, to and from Windows' UTF-16.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

// Device pixels per model pixel: 1 at 96 dpi, 2 at 200 %. The model lays out
// in pixels at 96 dpi; its peers are placed and drawn at the scale of the
// screen their form's window is on. Each top-level window keeps its own
// scale; a window that has none told (the parking window, a form not yet
// shown) has the system's.
double DeviceScaleOf(HWND window);
void SetWindowScale(HWND topLevel, double scale);
// Forgets a top-level window's scale, when the window goes.
void ForgetWindowScale(HWND topLevel);
// The system's scale, which windows without one of their own have.
void SetSystemScale(double scale);
int ToDeviceOf(HWND window, int32_t modelPixels);
double FromDeviceOf(HWND window, int devicePixels);
// A rectangle of model pixels in device pixels.
RECT ToDeviceOf(HWND window, const TRect& r);

// A hidden window that holds the peers no control has been put into yet.
HWND ParkingWindow();

// What every Win32 peer has: its window, and the notifications that its
// parent window receives for it (a button's click, a bar's scrolling).
class TWin32Window {
public:
    virtual ~TWin32Window() = default;
    virtual HWND Handle() const = 0;
    // What the control is to assistive technology, as the model told it;
    // given to the system when its form is shown, and at once after that.
    virtual TAccessibleRole AccessibleRole() const = 0;
    // A WM_COMMAND, WM_HSCROLL or WM_VSCROLL sent to the parent about this
    // window.
    virtual void Notified(UINT, WPARAM) {}
    // A custom-draw notification (NM_CUSTOMDRAW) sent to the parent about
    // this window: true where the peer answered it, with the answer.
    virtual bool CustomDraw(const NMHDR&, LRESULT&) { return false; }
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
// WM_VSCROLL, and NM_CUSTOMDRAW that the peer answers) to the child's peer;
// returns true when the message was one, with the parent's answer.
bool ForwardNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// The colours a high-contrast theme gives the buttons, which then draw
// themselves in them; null in the normal theme, where the system draws them.
struct TButtonColors {
    COLORREF face, text, focus;
};
const TButtonColors* ThemedButtons();
void SetThemedButtons(const TButtonColors* colors);
// Every peer, for a change of the device scale.
void ForEachPeer(const std::function<void(TWin32Window&)>& visit);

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
