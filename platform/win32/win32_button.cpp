// Buttons as the system's push buttons (Common Controls 6, selected by the
// program's manifest, draw them with the system's look and focus ring).
// They take no keys themselves: the program's message loop routes every key
// of a form through the model, which presses the focused button on Enter.
// Whether a button is a tab stop, the model says.

#include "button.h"
#include "win32_fonts.h"
#include "win32_peer.h"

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
