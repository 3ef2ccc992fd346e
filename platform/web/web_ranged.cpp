// Track bars and scroll bars: a range input showing the range and position
// the model told it. The user's moves of its thumb are the control's: a
// track bar is moved to the new position; a scroll bar is scrolled, tracking
// while the thumb is dragged, and the scroll ends where it is let go. The
// keys are the model's, as everywhere on the page, so the input is stepped by
// no key of its own.

#include "ranged_control.h"
#include "web_peer.h"

namespace {

class TWebRangedPeer : public TWebPeerOf<TRangedPeer> {
public:
    TWebRangedPeer() : TWebPeerOf<TRangedPeer>("ranged") {}

    void SetRange(int32_t min, int32_t max, int32_t position) override { web_set_range(Id(), min, max, position); }
    void SetOrientation(TOrientation orientation) override {
        web_set_orientation(Id(), orientation == orVertical ? "vertical" : "horizontal", UpwardsWhenUpright());
    }
    // The thumb moves by whole positions under the pointer, and the keys
    // step it through the model: the input has no steps of its own.
    void SetSteps(int32_t, int32_t, int32_t) override {}
    void SetValueText(const std::string& text) override { web_set_value_text(Id(), text.c_str()); }

    virtual void Moved(int32_t value, bool released) = 0;

protected:
    // Whether, upright, the range runs from the bottom up (a track bar) or
    // from the top down (a scroll bar).
    virtual bool UpwardsWhenUpright() const = 0;
};

class TWebTrackBarPeer final : public TWebRangedPeer {
public:
    explicit TWebTrackBarPeer(TTrackBar& trackBar) : trackBar_(trackBar) {}
    // Every move is a change; letting go where it is changes nothing more.
    void Moved(int32_t value, bool) override { trackBar_.Moved(value); }

protected:
    bool UpwardsWhenUpright() const override { return true; }

private:
    TTrackBar& trackBar_;
};

class TWebScrollBarPeer final : public TWebRangedPeer {
public:
    explicit TWebScrollBarPeer(TScrollBar& scrollBar) : scrollBar_(scrollBar) {}
    void Moved(int32_t value, bool released) override {
        if (!released) {
            scrollBar_.Scroll(scTrack, value);
            return;
        }
        scrollBar_.Scroll(scPosition, value);
        scrollBar_.Step(scEndScroll);
    }

protected:
    bool UpwardsWhenUpright() const override { return false; }

private:
    TScrollBar& scrollBar_;
};

}  // namespace

std::unique_ptr<TRangedPeer> MakeWebTrackBarPeer(TTrackBar& trackBar) {
    return std::make_unique<TWebTrackBarPeer>(trackBar);
}

std::unique_ptr<TRangedPeer> MakeWebScrollBarPeer(TScrollBar& scrollBar) {
    return std::make_unique<TWebScrollBarPeer>(scrollBar);
}

void RangeMoved(int id, int32_t value, bool released) {
    if (auto* peer = dynamic_cast<TWebRangedPeer*>(WebElement(id))) peer->Moved(value, released);
}
