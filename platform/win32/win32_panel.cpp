// Panels as windows of their own class, drawn as the model told: the face,
// the bevel frames inside the edge, and each line of the caption in its
// place, vertically centred there and aligned across it, whole. The window's
// text is the caption, which is what assistive technology reads.

#include "panel.h"
#include "win32_fonts.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The font the caption's lines are drawn in on the device. GDI sets glyphs
// on whole device pixels at each height, so a line that the model measured
// to fit its place in model pixels can take more than its place times the
// screen's scale (at 125 % a twentieth more). Where it would, the caption is
// drawn at the largest device height at which every line fits its place, so
// that no line is cut; at one device pixel per pixel that is the model's own
// font, in which the model measured it with GDI.
HFONT DeviceCaptionFont(HDC dc, const TCaptionLayout& caption, const std::vector<std::wstring>& lines,
                        const std::vector<RECT>& places, double scale) {
    TFont font = caption.font;
    int height = std::max(1, static_cast<int>(font.PixelHeight() * scale + 0.5));
    for (;; --height) {
        font.Pixels = height;
        HFONT handle = FontHandle(font, TGlyphs::Smooth);
        if (height == 1) return handle;
        SelectObject(dc, handle);
        bool fits = true;
        for (size_t i = 0; i < lines.size() && fits; ++i) {
            SIZE size{};
            GetTextExtentPoint32W(dc, lines[i].c_str(), static_cast<int>(lines[i].size()), &size);
            fits = size.cx <= places[i].right - places[i].left;
        }
        if (fits) return handle;
    }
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
    const size_t count = std::min(caption_.lines.size(), caption_.places.size());
    std::vector<std::wstring> lines;
    std::vector<RECT> places;
    for (size_t i = 0; i < count; ++i) {
        lines.push_back(Wide(caption_.lines[i]));
        places.push_back(ToDevice(caption_.places[i]));
    }
    SelectObject(dc, DeviceCaptionFont(dc, caption_, lines, places, DeviceScale()));
    SetTextColor(dc, Colour(caption_.font.Color));
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < count; ++i)
        DrawTextW(dc, lines[i].c_str(), static_cast<int>(lines[i].size()), &places[i], flags);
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
