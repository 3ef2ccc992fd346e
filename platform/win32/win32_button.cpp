// Buttons as the system's push buttons (Common Controls 6, selected by the
// program's manifest, draw them with the system's look and focus ring).
// They take no keys themselves: the program's message loop routes every key
// of a form through the model, which presses the focused button on Enter.

#include "button.h"
#include "win32_fonts.h"
#include "win32_peer.h"

namespace {

class ButtonPeer : public TWin32PeerOf<TControlPeer> {
public:
    explicit ButtonPeer(TButton& button)
        : TWin32PeerOf<TControlPeer>(CreateChildWindow(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP), button),
          button_(button) {}

    void SetText(const std::string& text) override { SetWindowTextW(Handle(), Wide(text).c_str()); }
    // A button without a font of its own shows its parent's, which it only
    // knows once it has a parent.
    void SetParent(TControlPeer* parent) override {
        TWin32PeerOf<TControlPeer>::SetParent(parent);
        ShowFont(button_.EffectiveFont());
    }
    void SetFont(const TFont& font) override { ShowFont(font); }
    void Rescale() override {
        ShowFont(button_.EffectiveFont());
        TWin32PeerOf<TControlPeer>::Rescale();
    }
    void Notified(UINT message, WPARAM wParam) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) button_.Click();
    }

private:
    void ShowFont(const TFont& font) {
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font, TGlyphs::Smooth, DeviceScale())),
                     TRUE);
    }

    TButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeWin32ButtonPeer(TButton& button) { return std::make_unique<ButtonPeer>(button); }
