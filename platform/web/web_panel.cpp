// A panel: an element with the face and bevel frames of its look, and its
// caption's lines, each in the place the model gave it. A screen reader
// reads the whole caption, which the model tells as the panel's name.

#include "panel.h"
#include "web_peer.h"

#include <vector>

namespace {

class TWebPanelPeer final : public TWebPeerOf<TPanelPeer> {
public:
    TWebPanelPeer() : TWebPeerOf<TPanelPeer>("panel") {}

    void SetLook(const TPanelLook& look) override {
        if (shown_ && look == look_) return;
        look_ = look;
        shown_ = true;
        std::string frames;
        for (const TBevelFrame& frame : look.frames)
            frames += (frames.empty() ? "" : " ") + CssColor(frame.light) + " " + CssColor(frame.dark);
        web_set_panel_look(Id(), CssColor(look.face).c_str(), frames.c_str(), look.frameWidth,
                           AlignmentName(look.alignment));
    }

    void SetCaption(const TCaptionLayout& layout) override {
        std::string lines;
        std::vector<int32_t> places;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            lines += (i ? "\n" : "") + layout.lines[i];
            const TRect place = i < layout.places.size() ? layout.places[i] : TRect{};
            places.insert(places.end(), {place.Left, place.Top, place.Width(), place.Height()});
        }
        web_set_caption(Id(), CssFont(layout.font).c_str(), layout.lineHeight, lines.c_str(),
                        static_cast<int>(layout.lines.size()), places.data());
    }

    void SetCaptionLive(TCaptionLive live) override {
        web_set_live(Id(), live == TCaptionLive::Polite ? "polite" : "off");
    }

private:
    // The look on the page, once one was sent.
    TPanelLook look_;
    bool shown_ = false;
};

}  // namespace

std::unique_ptr<TPanelPeer> MakeWebPanelPeer(TPanel&) { return std::make_unique<TWebPanelPeer>(); }
