// Panels as windows of their own class: a coloured area with bevels and a
// caption drawn as the model set it: vertically centred, in the font and on
// the lines its layout gives. The window's text is the caption, which is
// what assistive technology reads.

#include "panel.h"
#include "win32_fonts.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <algorithm>
#include <utility>

namespace {

// Draws one bevel frame, `width` device pixels wide, and returns the
// rectangle inside it.
RECT DrawBevel(HDC dc, RECT r, TBevelCut bevel, COLORREF face, int width) {
    if (bevel == bvNone) return r;
    COLORREF light = RGB(255, 255, 255), dark = RGB(0xA0, 0xA0, 0xA0);
    if (bevel == bvLowered) std::swap(light, dark);
    if (bevel == bvSpace) light = dark = face;
    FillSolid(dc, RECT{r.left, r.top, r.right - width, r.top + width}, light);
    FillSolid(dc, RECT{r.left, r.top, r.left + width, r.bottom - width}, light);
    FillSolid(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, dark);
    FillSolid(dc, RECT{r.right - width, r.top, r.right, r.bottom}, dark);
    return RECT{r.left + width, r.top + width, r.right - width, r.bottom - width};
}

void PaintPanel(const TPanel& panel, HDC dc, const RECT& client) {
    const COLORREF face = static_cast<COLORREF>(ColorToRgb(panel.Color()) & 0xFFFFFF);
    FillSolid(dc, client, face);
    const int bevel = std::max(1, ToDevice(1));
    RECT r = DrawBevel(dc, client, panel.BevelOuter(), face, bevel);
    r = DrawBevel(dc, r, panel.BevelInner(), face, bevel);
    const TCaptionLayout& layout = panel.CaptionLayout();
    if (layout.lines.empty()) return;
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    switch (panel.Alignment()) {
    case taLeftJustify: flags |= DT_LEFT; break;
    case taRightJustify: flags |= DT_RIGHT; break;
    case taCenter: flags |= DT_CENTER; break;
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, FontHandle(layout.font, TGlyphs::Smooth, DeviceScale()));
    SetTextColor(dc, static_cast<COLORREF>(ColorToRgb(layout.font.Color) & 0xFFFFFF));
    SetBkMode(dc, TRANSPARENT);
    if (layout.lines.size() == 1) {
        std::wstring line = Wide(layout.lines.front());
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r, flags);
    } else {
        // The lines as one block, centred in the panel's height.
        const int lineHeight = ToDevice(layout.lineHeight);
        int top = r.top + (r.bottom - r.top - ToDevice(CaptionHeight(layout))) / 2;
        for (const std::string& text : layout.lines) {
            std::wstring line = Wide(text);
            RECT lr{r.left, top, r.right, top + lineHeight};
            DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &lr, flags);
            top += lineHeight;
        }
    }
    RestoreDC(dc, saved);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (TWin32Window* peer = PeerOfWindow(window)) {
            const auto& panel = static_cast<const TPanel&>(peer->Control());
            PaintBuffered(window, message == WM_PRINTCLIENT ? reinterpret_cast<HDC>(wParam) : nullptr,
                          [&panel](HDC dc, const RECT& client) { PaintPanel(panel, dc, client); });
            return 0;
        }
        break;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (ForwardNotification(message, wParam, lParam)) return 0;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<TControlPeer> MakeWin32PanelPeer(TPanel& panel) {
    HWND window = CreateChildWindow(WindowClass(L"MordunePanel", PanelProc), WS_CLIPCHILDREN);
    return std::make_unique<TWin32PeerOf<TControlPeer>>(window, panel);
}
