// Panels as windows of their own class, drawn as the model told: the face,
// the bevel frames inside the edge, and each line of the caption in its
// place, vertically centred there and aligned across it. The window's text
// is the caption, which is what assistive technology reads.

#include "panel.h"
#include "win32_fonts.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <algorithm>
#include <cmath>

namespace {

COLORREF Colour(TColor color) { return static_cast<COLORREF>(ColorToRgb(color) & 0xFFFFFF); }

// Draws one bevel frame, `width` device pixels wide, and returns the
// rectangle inside it. The dark lines take the corners where they meet the
// light ones.
RECT DrawFrame(HDC dc, RECT r, const TBevelFrame& frame, int width) {
    const COLORREF light = Colour(frame.light), dark = Colour(frame.dark);
    FillSolid(dc, RECT{r.left, r.top, r.right - width, r.top + width}, light);
    FillSolid(dc, RECT{r.left, r.top, r.left + width, r.bottom - width}, light);
    FillSolid(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, dark);
    FillSolid(dc, RECT{r.right - width, r.top, r.right, r.bottom}, dark);
    return RECT{r.left + width, r.top + width, r.right - width, r.bottom - width};
}

class PanelPeer : public TWin32PeerOf<TPanelPeer> {
public:
    PanelPeer(HWND window, TPanel& panel) : TWin32PeerOf<TPanelPeer>(window, panel) {}

    void SetLook(const TPanelLook& look) override {
        look_ = look;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
    void SetCaption(const TCaptionLayout& layout) override {
        caption_ = layout;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
    void SetCaptionLive(TCaptionLive live) override { SetLiveText(Handle(), live == TCaptionLive::Polite); }
    void Rescale() override {
        TWin32PeerOf<TPanelPeer>::Rescale();
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    void Paint(HDC dc, const RECT& client) const;

private:
    TPanelLook look_;
    TCaptionLayout caption_;
};

void PanelPeer::Paint(HDC dc, const RECT& client) const {
    FillSolid(dc, client, Colour(look_.face));
    const int width = std::max(1, static_cast<int>(std::lround(look_.frameWidth * DeviceScale())));
    RECT inside = client;
    for (const TBevelFrame& frame : look_.frames) inside = DrawFrame(dc, inside, frame, width);
    if (caption_.lines.empty()) return;
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    switch (look_.alignment) {
    case taLeftJustify: flags |= DT_LEFT; break;
    case taRightJustify: flags |= DT_RIGHT; break;
    case taCenter: flags |= DT_CENTER; break;
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    SelectObject(dc, FontHandle(caption_.font, TGlyphs::Smooth, DeviceScale()));
    SetTextColor(dc, Colour(caption_.font.Color));
    SetBkMode(dc, TRANSPARENT);
    const size_t count = std::min(caption_.lines.size(), caption_.places.size());
    for (size_t i = 0; i < count; ++i) {
        const std::wstring line = Wide(caption_.lines[i]);
        RECT place = ToDevice(caption_.places[i]);
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &place, flags);
    }
    RestoreDC(dc, saved);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT notified = 0;
    if (ForwardNotification(message, wParam, lParam, notified)) return notified;
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (const auto* peer = PeerOfWindowAs<PanelPeer>(window)) {
            PaintBuffered(window, message == WM_PRINTCLIENT ? reinterpret_cast<HDC>(wParam) : nullptr,
                          [peer](HDC dc, const RECT& client) { peer->Paint(dc, client); });
            return 0;
        }
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<TPanelPeer> MakeWin32PanelPeer(TPanel& panel) {
    HWND window = CreateChildWindow(WindowClass(L"MordunePanel", PanelProc), WS_CLIPCHILDREN);
    return std::make_unique<PanelPeer>(window, panel);
}
