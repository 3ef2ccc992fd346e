#include "control.h"

#include "theme.h"

#include <algorithm>

TControl::TControl(TWinControl* owner, std::unique_ptr<TControlPeer> peer) : peer_(std::move(peer)), owner_(owner) {
    peer_->SetVisible(false);
    if (owner) owner->Adopt(this);
}

TControl::~TControl() {
    // A control deleted before its owner leaves the owner's list, so that
    // the owner does not delete it again.
    if (owner_) owner_->Disown(this);
    if (parent_) parent_->RemoveChild(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        TWinControl* old = parent_;
        old->RemoveChild(this);
        parent_ = nullptr;
        old->Realign();
    }
    parent_ = parent;
    peer_->SetParent(parent ? parent->peer_.get() : nullptr);
    if (parent_) {
        parent_->AddChild(this);
        peer_->SetAccessibleRole(AccessibleRole());
        ApplyGeometry();
        UpdateEffectiveFont();
        ParentColorChanged();
        ScreenScaleChanged(parent_->ScreenScale());
        peer_->SetVisible(visible_);
        RecordAnchors();
        parent_->Realign();
    }
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
    anchors_ = anchors;
    RecordAnchors();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (parent_) {
        peer_->SetVisible(visible);
        parent_->Realign();
    }
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const bool resized = width != width_ || height != height_;
    const bool moved = left != left_ || top != top_;
    if (!resized && !moved) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    if (parent_ && !parent_->realigning_) {
        // A bound set from outside the parent's layout: keep it as the
        // distance that right and bottom anchors preserve, and let an
        // aligned control's new extent take effect at once.
        RecordAnchors();
        if (align_ != alNone) parent_->Realign();
    }
    if (resized) BoundsChanged();
}

void TControl::ApplyGeometry() { peer_->SetBounds(TRect{left_, top_, left_ + width_, top_ + height_}); }

void TControl::RecordAnchors() {
    if (!parent_) return;
    const TRect client = parent_->ClientRect();
    anchorRight_ = client.Right - (left_ + width_);
    anchorBottom_ = client.Bottom - (top_ + height_);
    anchorsRecorded_ = true;
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    UpdateEffectiveFont();
}

void TControl::UpdateEffectiveFont() {
    const TFont& font = EffectiveFont();
    if (fontShown_ && font == shownFont_) return;
    shownFont_ = font;
    fontShown_ = true;
    TFont themed = font;
    themed.Color = CurrentTheme().Text(font.Color);
    peer_->SetFont(themed);
    FontChanged();
}

void TWinControl::UpdateEffectiveFont() {
    TControl::UpdateEffectiveFont();
    for (TControl* child : children_)
        if (child->parentFont_) child->UpdateEffectiveFont();
}

TColor TControl::ParentColor() const { return parent_ ? parent_->Color() : clBtnFace; }

void TWinControl::ScreenScaleChanged(double scale) {
    screenScale_ = scale;
    for (TControl* child : children_) child->ScreenScaleChanged(scale);
}

void TControl::ThemeChanged() {
    fontShown_ = false;
    UpdateEffectiveFont();
    ParentColorChanged();
}

void TWinControl::ThemeChanged() {
    TControl::ThemeChanged();
    for (TControl* child : children_) child->ThemeChanged();
}

void TWinControl::ColorChanged() {
    for (TControl* child : children_) child->ParentColorChanged();
}

const TFont& TControl::EffectiveFont() const {
    const TControl* c = this;
    while (c->parentFont_ && c->parent_) c = c->parent_;
    return c->font_;
}

void TControl::SetAccessibleName(const std::string& name) { peer_->SetAccessibleName(name); }

void TControl::SetAccessibleDescription(const std::string& description) {
    peer_->SetAccessibleDescription(description);
}

void TControl::SetHint(const std::string& hint) { peer_->SetHint(hint); }

TPoint TControl::PositionIn(const TControl* ancestor) const {
    TPoint p{left_, top_};
    for (const TControl* c = parent_; c && c != ancestor; c = c->parent_) {
        p.X += c->left_;
        p.Y += c->top_;
    }
    return p;
}

TWinControl::TWinControl(TWinControl* owner, std::unique_ptr<TControlPeer> peer) : TControl(owner, std::move(peer)) {
    SetTabStop(false);
}

TWinControl::~TWinControl() {
    // Owned controls go first, newest first, while this widget still exists.
    while (!owned_.empty()) {
        TControl* c = owned_.back();
        owned_.pop_back();
        c->owner_ = nullptr;
        delete c;
    }
    // Children owned elsewhere keep their widgets: take them out of this
    // widget before it goes.
    for (TControl* child : children_) {
        child->parent_ = nullptr;
        child->peer_->SetVisible(false);
        child->peer_->SetParent(nullptr);
    }
    children_.clear();
}

void TWinControl::Adopt(TControl* owned) { owned_.push_back(owned); }

void TWinControl::Disown(TControl* owned) {
    owned_.erase(std::remove(owned_.begin(), owned_.end(), owned), owned_.end());
}

void TWinControl::AddChild(TControl* child) {
    children_.push_back(child);
    Peer()->SetAccessibleRole(AccessibleRole());
}

void TWinControl::RemoveChild(TControl* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    Peer()->SetAccessibleRole(AccessibleRole());
}

TRect TWinControl::ClientRect() const { return TRect{0, 0, Width(), Height()}; }

void TWinControl::Realign() {
    if (realigning_) return;
    realigning_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{realigning_};

    TRect r = ClientRect();
    auto place = [](TControl* c, int32_t l, int32_t t, int32_t w, int32_t h) {
        c->SetBounds(l, t, std::max(w, 0), std::max(h, 0));
    };
    // Aligned children take their room in this order; within one alignment,
    // in the order they were placed in this control.
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : children_) {
            if (!c->visible_ || c->align_ != a) continue;
            switch (a) {
            case alTop:
                place(c, r.Left, r.Top, r.Width(), c->height_);
                r.Top = std::min(r.Top + c->height_, r.Bottom);
                break;
            case alBottom:
                place(c, r.Left, r.Bottom - c->height_, r.Width(), c->height_);
                r.Bottom = std::max(r.Bottom - c->height_, r.Top);
                break;
            case alLeft:
                place(c, r.Left, r.Top, c->width_, r.Height());
                r.Left = std::min(r.Left + c->width_, r.Right);
                break;
            case alRight:
                place(c, r.Right - c->width_, r.Top, c->width_, r.Height());
                r.Right = std::max(r.Right - c->width_, r.Left);
                break;
            case alClient:
                place(c, r.Left, r.Top, r.Width(), r.Height());
                break;
            case alNone:
                break;
            }
        }
    }
    // Anchored children keep their distances to the right and bottom edges.
    const TRect client = ClientRect();
    for (TControl* c : children_) {
        if (c->align_ != alNone || !c->anchorsRecorded_) continue;
        int32_t l = c->left_, t = c->top_, w = c->width_, h = c->height_;
        if (c->anchors_ & akRight) {
            if (c->anchors_ & akLeft) w = client.Right - c->anchorRight_ - l;
            else l = client.Right - c->anchorRight_ - w;
        }
        if (c->anchors_ & akBottom) {
            if (c->anchors_ & akTop) h = client.Bottom - c->anchorBottom_ - t;
            else t = client.Bottom - c->anchorBottom_ - h;
        }
        place(c, l, t, w, h);
    }
}

void TWinControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    Peer()->SetTabStop(tabStop);
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

void TWinControl::SetFocus() { Peer()->SetFocus(); }

bool TWinControl::Focused() const { return Peer()->HasFocus(); }
