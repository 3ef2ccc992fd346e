// A button: a <button> with the caption it is told; a click presses the
// control, and what a key does to it is the model's.

#include "button.h"
#include "web_peer.h"

namespace {

class TWebButtonPeer final : public TWebPeerOf<TButtonPeer> {
public:
    explicit TWebButtonPeer(TButton& button) : TWebPeerOf<TButtonPeer>("button"), button_(button) {}

    void SetCaption(const std::string& caption) override { web_set_text(Id(), caption.c_str()); }
    void Clicked() { button_.Click(); }

private:
    TButton& button_;
};

}  // namespace

std::unique_ptr<TButtonPeer> MakeWebButtonPeer(TButton& button) { return std::make_unique<TWebButtonPeer>(button); }

void ButtonClicked(int id) {
    if (auto* peer = dynamic_cast<TWebButtonPeer*>(WebElement(id))) peer->Clicked();
}
