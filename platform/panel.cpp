/*
 * Builds a panel's look and caption layout from its properties and sends both to the peer. Stored
 * colours stay as they were set; the theme's are put in only on the way out, by UpdateLook and
 * ShowCaption. Bevels narrow the client area, so changing one also realigns the children and
 * refits the caption.
 */
#include "panel.h"

#include "backend.h"
#include "theme.h"

#include <algorithm>
#include <cmath>

namespace {

int BevelWidth(TBevelCut bevel) { return bevel == bvNone ? 0 : 1; }

// In control pixels: a scale of 1.25 rounds to 1 device pixel, so 0.8; 2 gives 1.0.
double FrameWidth(double scale) { return BevelDevicePixels(scale) / scale; }

// Raised is lit above and left, lowered below and right; a space is a
// frame in the panel's face.
void AddFrame(std::vector<TBevelFrame>& frames, TBevelCut bevel, TColor face) {
    switch (bevel) {
    case bvNone: return;
    case bvRaised: frames.push_back({kBevelHighlight, kBevelShadow}); return;
    case bvLowered: frames.push_back({kBevelShadow, kBevelHighlight}); return;
    case bvSpace: frames.push_back({face, face}); return;
    }
}

}  // namespace

int BevelDevicePixels(double scale) { return std::max(1, static_cast<int>(std::lround(scale))); }

TPanel::TPanel(TWinControl* owner) : TPanel(owner, Backend().CreatePanelPeer(*this).release()) {}

TPanel::TPanel(TWinControl* owner, TPanelPeer* peer)
    : TWinControl(owner, std::unique_ptr<TControlPeer>(peer)), peer_(*peer) {
    UpdateLook();
    peer_.SetCaptionLive(captionLive_);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaptionLive(TCaptionLive live) {
    if (live == captionLive_) return;
    captionLive_ = live;
    peer_.SetCaptionLive(live);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    // A screen reader reads the whole caption, however it is set.
    SetAccessibleName(caption);
    FitCaption();
}

void TPanel::BoundsChanged() {
    TWinControl::BoundsChanged();
    FitCaption();
}

void TPanel::FitCaption() {
    TCaptionLayout layout = ::FitCaption(caption_, EffectiveFont(), ClientRect().Width());
    PlaceCaption(layout, ClientRect());
    // An unchanged layout ends here, so repeated fits neither bother the peer nor report a height.
    if (layout == captionLayout_) return;
    // Compared before the move below replaces the old layout.
    const bool heightChanged = CaptionHeight(layout) != CaptionHeight(captionLayout_);
    captionLayout_ = std::move(layout);
    ShowCaption();
    // A layout that sizes panels by their captions follows the new height.
    if (heightChanged)
        CaptionHeightChanged();
}

void TPanel::UpdateLook() {
    // Started empty because AddFrame appends; face and alignment are stored only in look_, so they
    // are carried over.
    TPanelLook look;
    look.face = look_.face;
    look.alignment = look_.alignment;
    look.frameWidth = FrameWidth(ScreenScale());
    AddFrame(look.frames, bevelOuter_, look.face);
    AddFrame(look.frames, bevelInner_, look.face);
    look_ = std::move(look);
    peer_.SetLook(CurrentTheme().Look(look_));
}

void TPanel::ShowCaption() {
    // A copy, since a themed colour kept in captionLayout_ would be themed again and would upset
    // FitCaption's comparison.
    TCaptionLayout shown = captionLayout_;
    shown.font.Color = CurrentTheme().Text(shown.font.Color);
    peer_.SetCaption(shown);
}

void TPanel::ThemeChanged() {
    UpdateLook();
    ShowCaption();
    TWinControl::ThemeChanged();
}

void TPanel::ScreenScaleChanged(double scale) {
    TWinControl::ScreenScaleChanged(scale);
    // Going from 1 to 2 leaves the width at 1.0, so the peer is not told.
    if (FrameWidth(ScreenScale()) != look_.frameWidth) UpdateLook();
}

void TPanel::SetColor(TColor color) {
    look_.face = color;
    UpdateLook();
    ColorChanged();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    UpdateLook();
    Realign();
    FitCaption();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    UpdateLook();
    Realign();
    FitCaption();
}

void TPanel::SetAlignment(TAlignment alignment) {
    look_.alignment = alignment;
    UpdateLook();
}

TRect TPanel::ClientRect() const {
    const int inset = BevelWidth(bevelOuter_) + BevelWidth(bevelInner_);
    // At 185 by 41 with one bevel this is 1, 1, 184, 40; max keeps a tiny panel's rectangle empty
    // rather than inverted.
    return TRect{inset, inset, std::max(Width() - inset, inset), std::max(Height() - inset, inset)};
}
