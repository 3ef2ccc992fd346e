#pragma once
// A panel: a coloured area with bevels and a caption that is vertically
// centred. A caption too wide for the panel is set smaller, and below the
// legible floor wrapped (see caption_fit.h), so that it is always whole.
// The panel decides its whole look (face, bevel frames with their colours,
// alignment, each caption line's font and place) and tells its peer.

#include "control.h"

// The colours of a bevel's lit and shaded lines.
inline constexpr TColor kBevelHighlight = clWhite;
inline constexpr TColor kBevelShadow = 0xA0A0A0;

// How many device pixels a bevel frame, one control pixel wide, takes at a
// screen scale: the nearest whole number, and at least one, so that its
// lines fall on device pixels and are never lost.
int BevelDevicePixels(double scale);

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TColor Color() const override { return look_.face; }
    void SetColor(TColor color);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);

    TAlignment Alignment() const { return look_.alignment; }
    void SetAlignment(TAlignment alignment);

    // Whether a screen reader reads a new caption out as it comes (peer.h):
    // by default it does.
    TCaptionLive CaptionLive() const { return captionLive_; }
    void SetCaptionLive(TCaptionLive live);

    TRect ClientRect() const override;

    // What the peer shows: the look, and the caption as it is set at the
    // panel's present size.
    const TPanelLook& Look() const { return look_; }
    const TCaptionLayout& CaptionLayout() const { return captionLayout_; }

    // A panel that holds controls is a pane; one without is a piece of text,
    // named by its caption.
    TAccessibleRole AccessibleRole() const override { return Controls().empty() ? arText : arPane; }

protected:
    void BoundsChanged() override;
    void FontChanged() override { FitCaption(); }
    // The frames' width follows the screen's scale.
    void ScreenScaleChanged(double scale) override;
    void ThemeChanged() override;

private:
    // Keeps the peer, which TControl owns, as a panel's.
    TPanel(TWinControl* owner, TPanelPeer* peer);
    // Sets the look anew from the properties and tells the peer.
    void UpdateLook();
    // Sets the caption anew for the panel's room and tells the peer when
    // that changes how it is drawn.
    void FitCaption();
    // Tells the peer the caption's layout, in the theme's text colour.
    void ShowCaption();

    TPanelPeer& peer_;
    std::string caption_;
    TCaptionLayout captionLayout_;
    TPanelLook look_;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    TCaptionLive captionLive_ = TCaptionLive::Polite;
};
