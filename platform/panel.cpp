#include "panel.h"

#include "backend.h"

#include <algorithm>

namespace {

int BevelWidth(TBevelCut bevel) { return bevel == bvNone ? 0 : 1; }

}  // namespace

TPanel::TPanel(TWinControl* owner) : TWinControl(owner, Backend().CreatePeer(TPeerKind::Panel, *this)) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    // A screen reader reads the whole caption, however it is set.
    SetAccessibleName(caption);
    FitCaptionToWidth();
    Peer()->Repaint();
}

void TPanel::BoundsChanged() {
    TWinControl::BoundsChanged();
    FitCaptionToWidth();
}

void TPanel::FitCaptionToWidth() {
    TCaptionLayout layout = FitCaption(caption_, EffectiveFont(), ClientRect().Width());
    if (layout == captionLayout_) return;
    captionLayout_ = std::move(layout);
    Peer()->SetCaptionLayout(captionLayout_);
    Peer()->Repaint();
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    Peer()->Repaint();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    Realign();
    FitCaptionToWidth();
    Peer()->Repaint();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    Realign();
    FitCaptionToWidth();
    Peer()->Repaint();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Peer()->Repaint();
}

TRect TPanel::ClientRect() const {
    const int inset = BevelWidth(bevelOuter_) + BevelWidth(bevelInner_);
    return TRect{inset, inset, std::max(Width() - inset, inset), std::max(Height() - inset, inset)};
}
