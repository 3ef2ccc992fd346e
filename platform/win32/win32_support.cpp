/*
 * Holds the process-wide state behind the peers and the helpers that work on it: scales by
 * top-level window, the set of registered peers, the themed button colours and the parking window.
 * A child window starts hidden in the parking window, and RegisterPeer then ties it to its peer
 * both in the set and by a window property. Window procedures hand their messages to
 * ForwardNotification, which goes from the child's handle back to that peer. The state has no
 * locks, so calls belong on the thread that runs the windows.
 */
#include "win32_support.h"

#include <commctrl.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

double gSystemScale = 1.0;
// Keyed by root window. Windows reuses handles, so an entry left behind could give its scale to a
// later window.
std::map<HWND, double> gWindowScales;
std::set<TWin32Window*> gPeers;
constexpr const wchar_t* kPeerProperty = L"mordune.peer";

}  // namespace

std::wstring Wide(const std::string& text) {
    // MultiByteToWideChar fails on a length of zero, so empty text returns early. With an explicit
    // length, n counts no terminator: the two bytes of "é" give n = 1.
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

double DeviceScaleOf(HWND window) {
    // A child has no entry of its own; its root window's entry decides, so moving it to another
    // form can change its scale.
    const auto it = window ? gWindowScales.find(GetAncestor(window, GA_ROOT)) : gWindowScales.end();
    return it != gWindowScales.end() ? it->second : gSystemScale;
}
// Zero, negative and NaN scales all become 1, which keeps the division in FromDeviceOf defined.
void SetWindowScale(HWND topLevel, double scale) { gWindowScales[topLevel] = scale > 0 ? scale : 1.0; }
void ForgetWindowScale(HWND topLevel) { gWindowScales.erase(topLevel); }
void SetSystemScale(double scale) { gSystemScale = scale > 0 ? scale : 1.0; }
int ToDeviceOf(HWND window, int32_t modelPixels) {
    // Halves round away from zero: at 1.25, 10 gives 12.5 and so 13, and -10 gives -13.
    return static_cast<int>(std::lround(modelPixels * DeviceScaleOf(window)));
}
double FromDeviceOf(HWND window, int devicePixels) { return devicePixels / DeviceScaleOf(window); }
RECT ToDeviceOf(HWND window, const TRect& r) {
    // Edges are scaled, not sizes, so rectangles that touch in the model still touch on the
    // device. Widths may differ by a pixel: at 1.25, 0 to 2 becomes 0 to 3, but 2 to 4 becomes 3
    // to 5.
    return RECT{ToDeviceOf(window, r.Left), ToDeviceOf(window, r.Top), ToDeviceOf(window, r.Right),
                ToDeviceOf(window, r.Bottom)};
}

const wchar_t* WindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    static std::set<std::wstring> registered;
    // Only the first call for a name registers; a later call's procedure and background are
    // ignored.
    if (registered.insert(name).second) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        // The program's icon, from its resources where it has them.
        wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
        RegisterClassExW(&wc);
    }
    return name;
}

namespace {

// The common controls (the track bar) report to the window they were made
// in, the parking window, wherever they are later put: it forwards their
// notifications to their peers as their parents do.
LRESULT CALLBACK ParkingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (ForwardNotification(message, wParam, lParam, result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND ParkingWindow() {
    static HWND parking = CreateWindowExW(0, WindowClass(L"MorduneParking", ParkingProc), L"", WS_POPUP, 0, 0, 0, 0,
                                          nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return parking;
}

HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle) {
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, ParkingWindow(),
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

void RegisterPeer(HWND window, TWin32Window* peer) {
    gPeers.insert(peer);
    // Stored as a TWin32Window*, the type PeerOfWindow casts back to. A pointer to the derived
    // peer could hold another address, because TWin32Window is its second base.
    SetPropW(window, kPeerProperty, peer);
}

void UnregisterPeer(HWND window, TWin32Window* peer) {
    // The peer's destructor calls this before DestroyWindow, so messages sent during destruction
    // find no peer.
    gPeers.erase(peer);
    RemovePropW(window, kPeerProperty);
}

TWin32Window* PeerOfWindow(HWND window) {
    auto* peer = window ? static_cast<TWin32Window*>(GetPropW(window, kPeerProperty)) : nullptr;
    // A window without the property yields null, which is not in the set either.
    return gPeers.count(peer) ? peer : nullptr;
}

namespace {
std::optional<TButtonColors> gThemedButtons;
}  // namespace

const TButtonColors* ThemedButtons() { return gThemedButtons ? &*gThemedButtons : nullptr; }

void SetThemedButtons(const TButtonColors* colors) {
    if (colors) gThemedButtons = *colors;
    else gThemedButtons.reset();
}

bool ForwardNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header || header->code != NM_CUSTOMDRAW) return false;
        TWin32Window* peer = PeerOfWindow(header->hwndFrom);
        return peer && peer->CustomDraw(*header, result);
    }
    if (message != WM_COMMAND && message != WM_HSCROLL && message != WM_VSCROLL) return false;
    // For these messages lParam is the control's handle. It is null for menu commands and a
    // window's own scroll bars, which therefore stay with the caller.
    TWin32Window* peer = PeerOfWindow(reinterpret_cast<HWND>(lParam));
    if (!peer) return false;
    peer->Notified(message, wParam);
    return true;
}

void ForEachPeer(const std::function<void(TWin32Window&)>& visit) {
    // Walks a copy, since a visit may create or destroy peers; the check below skips those that
    // have gone.
    const std::set<TWin32Window*> peers = gPeers;
    for (TWin32Window* peer : peers)
        if (gPeers.count(peer)) visit(*peer);
}

HWND ShowHint(HWND window, HWND tooltip, const std::string& hint) {
    if (!tooltip && hint.empty()) return nullptr;
    if (!tooltip) {
        // The tooltip watches the window's mouse messages itself, and shows
        // its text where the pointer rests.
        tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ParkingWindow(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        if (!tooltip) return nullptr;
    }
    std::wstring text = Wide(hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    // This handle and uId identify the tool, so the deletion finds what an earlier call added.
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text.data();
    // One tool, the window itself: taken away for an empty hint, added
    // anew for another.
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty()) SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return tooltip;
}
