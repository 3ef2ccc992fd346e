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
    SetAccessibleName(caption);
    Peer()->Repaint();
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    Peer()->Repaint();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    Realign();
    Peer()->Repaint();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    Realign();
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
