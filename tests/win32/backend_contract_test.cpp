// The Win32 backend against the table of what every backend must show as the
// model says: hidden controls, bounds, bevels, colours, captions, the
// window's minimum size and the keys it keeps from the system, looked at
// through the system's own calls.

#include "contract/contract_form.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <map>
#include <vector>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32/win32_windows.h"
#include "win32_input.h"

namespace {

// The table works at 96 dpi, where a model pixel is a device pixel; the
// cases at other scales read the device pixels themselves.
class Win32Probe : public TBackendProbe {
public:
    explicit Win32Probe(const TForm& form) : form_(form) {}
    ~Win32Probe() override {
        for (auto& [control, grab] : grabs_) DeleteObject(grab.bitmap);
        for (auto& [control, grab] : printed_) DeleteObject(grab.bitmap);
    }

    bool Shown(const TControl& c) override { return IsWindowVisible(WindowOf(c)); }
    // The deepest shown child window under the point, as a click finds it.
    const TControl* HitAt(const TForm& form, TPoint p) override {
        HWND window = WindowOf(form);
        POINT at{p.X, p.Y};
        for (;;) {
            HWND child = ChildWindowFromPointEx(window, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
            if (!child || child == window) break;
            MapWindowPoints(window, child, &at, 1);
            window = child;
        }
        return ControlOf(form, window);
    }
    bool TakesFocus(TControl& c) override {
        c.Peer()->SetFocus();
        ProcessMessages();
        return GetFocus() == WindowOf(c);
    }
    TRect Bounds(const TControl& c) override {
        HWND window = WindowOf(c);
        RECT r{};
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
        return TRect{r.left, r.top, r.right, r.bottom};
    }
    // What the screen shows of the control.
    TColor PixelAt(const TControl& c, TPoint p) override {
        auto it = grabs_.find(&c);
        if (it == grabs_.end()) it = grabs_.emplace(&c, Grab(c)).first;
        const Grabbed& g = it->second;
        if (p.X < 0 || p.Y < 0 || p.X >= g.width || p.Y >= g.height) return -1;
        const uint32_t pixel = g.pixels[static_cast<size_t>(p.Y) * g.width + p.X];
        return static_cast<TColor>((pixel >> 16 & 0xFF) | (pixel & 0xFF00) | (pixel & 0xFF) << 16);
    }
    TPoint MinimumSize(const TForm& form) override {
        HWND window = WindowOf(form);
        MINMAXINFO info{};
        SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
        return TPoint{info.ptMinTrackSize.x - (frame.right - frame.left),
                      info.ptMinTrackSize.y - (frame.bottom - frame.top)};
    }

    // A key message posted to the focused window, with the modifiers held
    // in the thread's keyboard state, and run through the program's own
    // delivery of messages: kept when the window never received it.
    bool KeyKept(TForm& form, Word key, TShiftState shift) override {
        HWND target = GetFocus();
        if (!target || GetAncestor(target, GA_ROOT) != WindowOf(form)) target = WindowOf(form);
        BYTE saved[256]{}, held[256]{};
        GetKeyboardState(saved);
        std::copy(std::begin(saved), std::end(saved), std::begin(held));
        held[VK_SHIFT] = shift.Contains(ssShift) ? 0x80 : 0;
        held[VK_CONTROL] = shift.Contains(ssCtrl) ? 0x80 : 0;
        held[VK_MENU] = shift.Contains(ssAlt) ? 0x80 : 0;
        SetKeyboardState(held);
        reached_ = false;
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Watch)));
        // With Alt held a key is a system key, as Windows reports it.
        const bool alt = shift.Contains(ssAlt);
        const LPARAM context = alt ? LPARAM{1} << 29 : 0;
        PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | context);
        PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, 1 | context | LPARAM{3} << 30);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DeliverMessage(msg);
        SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        SetKeyboardState(saved);
        return !reached_;
    }

    // What the window paints of itself, in its device pixels, wherever it
    // lies on the screen and without its children.
    TColor DevicePixelAt(const TControl& c, TPoint p) override {
        auto it = printed_.find(&c);
        if (it == printed_.end()) it = printed_.emplace(&c, Print(c)).first;
        const Grabbed& g = it->second;
        if (p.X < 0 || p.Y < 0 || p.X >= g.width || p.Y >= g.height) return -1;
        const uint32_t pixel = g.pixels[static_cast<size_t>(p.Y) * g.width + p.X];
        return static_cast<TColor>((pixel >> 16 & 0xFF) | (pixel & 0xFF00) | (pixel & 0xFF) << 16);
    }

private:
    static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) reached_ = true;
        return CallWindowProcW(original_, window, message, w, l);
    }
    static inline bool reached_ = false;
    static inline WNDPROC original_ = nullptr;

    struct Grabbed {
        HBITMAP bitmap = nullptr;
        const uint32_t* pixels = nullptr;
        int width = 0, height = 0;
    };

    // The window's client area as the given paint puts it into a 32-bit
    // bitmap, through a memory device context of the bitmap.
    template <class Paint>
    static Grabbed Capture(HWND window, Paint paint) {
        RECT client{};
        GetClientRect(window, &client);
        Grabbed g;
        g.width = client.right;
        g.height = client.bottom;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, g.width, -g.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC memory = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        g.bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, g.bitmap);
        paint(memory, g);
        GdiFlush();
        SelectObject(memory, old);
        DeleteDC(memory);
        g.pixels = static_cast<const uint32_t*>(bits);
        return g;
    }

    // What the screen shows of the window once it has repainted.
    static Grabbed Grab(const TControl& c) {
        HWND window = WindowOf(c);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        ProcessMessages();
        return Capture(window, [window](HDC memory, const Grabbed& g) {
            HDC screen = GetDC(window);
            BitBlt(memory, 0, 0, g.width, g.height, screen, 0, 0, SRCCOPY);
            ReleaseDC(window, screen);
        });
    }

    // What the window paints of itself, without its children.
    static Grabbed Print(const TControl& c) {
        HWND window = WindowOf(c);
        return Capture(window, [window](HDC memory, const Grabbed&) {
            SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
        });
    }
    static const TControl* ControlOf(const TWinControl& parent, HWND window) {
        if (WindowOf(parent) == window) return &parent;
        for (const TControl* c : parent.Controls()) {
            if (WindowOf(*c) == window) return c;
            if (auto* wc = dynamic_cast<const TWinControl*>(c))
                if (const TControl* found = ControlOf(*wc, window)) return found;
        }
        return nullptr;
    }

    const TForm& form_;
    std::map<const TControl*, Grabbed> grabs_, printed_;
};

// Gives the form's window the client size width x height.
void ResizeClient(const TForm& form, int width, int height) {
    HWND window = WindowOf(form);
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
    ProcessMessages();
}

TEST(Win32BackendContractTest, TheWin32BackendShowsWhatTheModelSays) {
    TTestForm form;
    PrepareContractForm(form);
    form.Show();
    ProcessMessages();

    for (const auto& [width, lines] : kContractWidths) {
        ResizeClient(form, width, kContractHeight);
        ASSERT_EQ(form.Width(), width);
        ASSERT_EQ(form.Top1->CaptionLayout().lines.size(), lines) << width;
        Win32Probe probe(form);
        const std::vector<TContractFailure> failures = CheckBackendContract(form, probe);
        EXPECT_TRUE(failures.empty()) << "at width " << width << ":\n" << ContractReport(failures);
    }
}

// The system moving the form's window to a screen of the given scale, where
// it keeps its place.
void MoveToScreenOfScale(const TForm& form, double scale) {
    HWND window = WindowOf(form);
    RECT r{};
    GetWindowRect(window, &r);
    const auto dpi = static_cast<WORD>(std::lround(96 * scale));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    ProcessMessages();
}

// The bevels on screens of every scale of the table.
TEST(Win32BackendContractTest, TheWin32BackendDrawsBevelsAsWideAsTheModelSaysAtEveryScale) {
    TTestForm form;
    PrepareContractForm(form);
    form.Show();
    ProcessMessages();
    for (const double scale : kContractScales) {
        MoveToScreenOfScale(form, scale);
        ASSERT_EQ(form.ScreenScale(), scale);
        Win32Probe probe(form);
        const std::vector<TContractFailure> failures = CheckScaledContract(form, probe);
        EXPECT_TRUE(failures.empty()) << "at scale " << scale << ":\n" << ContractReport(failures);
    }
    MoveToScreenOfScale(form, 1.0);
}

}  // namespace
