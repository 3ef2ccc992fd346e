// Buttons as the system's push buttons (Common Controls 6, selected by the
// program's manifest, draw them with the system's look and focus ring).
// They take no keys themselves: the program's message loop routes every key
// of a form through the model, which presses the focused button on Enter.
// Whether a button is a tab stop, the model says.

#include "button.h"
#include "win32_fonts.h"
#include "win32_paint.h"
#include "win32_peer.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace {

class ButtonPeer : public TWin32PeerOf<TButtonPeer> {
public:
    explicit ButtonPeer(TButton& button)
        : TWin32PeerOf<TButtonPeer>(CreateChildWindow(L"BUTTON", BS_PUSHBUTTON), button), button_(button) {}

    void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), Wide(caption).c_str()); }
    void SetFont(const TFont& font) override {
        font_ = font;
        fontTold_ = true;
        ShowFont();
    }
    void Rescale() override {
        if (fontTold_) ShowFont();
        TWin32PeerOf<TButtonPeer>::Rescale();
    }
    void Notified(UINT message, WPARAM wParam) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) button_.Click();
    }
    // In a high-contrast theme the button is drawn whole in its colours:
    // the face, a frame and the caption in the text colour, and the focus
    // as a ring inside the frame.
    bool CustomDraw(const NMHDR& header, LRESULT& result) override {
        const TButtonColors* colors = ThemedButtons();
        const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
        if (!colors || draw.dwDrawStage != CDDS_PREPAINT) return false;
        HDC dc = draw.hdc;
        RECT r = draw.rc;
        const int frame = std::max(1, static_cast<int>(std::lround(DeviceScale())));
        FillSolid(dc, r, colors->text);
        InflateRect(&r, -frame, -frame);
        const bool focused = GetFocus() == Handle();
        FillSolid(dc, r, focused ? colors->focus : colors->face);
        if (focused) InflateRect(&r, -2 * frame, -2 * frame);
        FillSolid(dc, r, colors->face);
        wchar_t text[256] = {};
        GetWindowTextW(Handle(), text, 256);
        const int saved = SaveDC(dc);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colors->text);
        RECT textRect = draw.rc;
        DrawTextW(dc, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        RestoreDC(dc, saved);
        result = CDRF_SKIPDEFAULT;
        return true;
    }

private:
    void ShowFont() {
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font_, TGlyphs::Smooth, DeviceScale())),
                     TRUE);
    }

    TButton& button_;
    TFont font_;
    bool fontTold_ = false;
};

}  // namespace

std::unique_ptr<TButtonPeer> MakeWin32ButtonPeer(TButton& button) { return std::make_unique<ButtonPeer>(button); }
