#include "compact_layout.h"

#include "caption_fit.h"
#include "panel.h"

#include <algorithm>

namespace {

// The bar at the foot: its height, the room around its buttons, and the
// buttons' sizes. Touch guidelines ask for targets of at least 44 x 44.
constexpr int kBarHeight = 66;
constexpr int kBarMargin = 8;
constexpr int kTouchTarget = 44;
constexpr int kMainButtonWidth = 240;
// The room above and below a caption in a text panel grown to fit it.
constexpr int kTextMargin = 4;

// A button is a control that the keyboard presses; only windowed controls
// hold one.
bool HoldsButton(const TWinControl& control) {
    if (control.Pressable()) return true;
    for (const TControl* child : control.Controls())
        if (auto* windowed = dynamic_cast<const TWinControl*>(child); windowed && HoldsButton(*windowed))
            return true;
    return false;
}

// Panels that hold only text and take their room at the top or foot.
void CollectTexts(TWinControl* parent, std::vector<TPanel*>& out) {
    for (TControl* child : parent->Controls()) {
        auto* panel = dynamic_cast<TPanel*>(child);
        if (panel && panel->Controls().empty() && (panel->Align() == alTop || panel->Align() == alBottom))
            out.push_back(panel);
        else if (auto* wc = dynamic_cast<TWinControl*>(child))
            CollectTexts(wc, out);
    }
}

// Gives a control bounds in its own parent from a rectangle in `ancestor`.
void PlaceIn(TControl* control, const TWinControl* ancestor, const TRect& r) {
    TPoint origin{0, 0};
    if (control->Parent() != ancestor) origin = control->Parent()->PositionIn(ancestor);
    control->SetBounds(r.Left - origin.X, r.Top - origin.Y, r.Width(), r.Height());
}

}  // namespace

bool TCompactLayout::Suits(int32_t leastWidth, int32_t width, int32_t height) {
    return width < leastWidth || height > width;
}

void TCompactLayout::Save(TControl* control) {
    saved_.push_back({control, control->Align(), control->Anchors(), control->Left(), control->Top(),
                      control->Width(), control->Height()});
}

void TCompactLayout::CollectBar(TWinControl* parent) {
    for (TControl* child : parent->Controls()) {
        auto* windowed = dynamic_cast<TWinControl*>(child);
        if (!windowed || !windowed->Visible() || !HoldsButton(*windowed)) continue;
        Save(windowed);
        if (windowed->Pressable()) {
            (windowed->TabStop() ? main_ : other_).push_back(windowed);
        } else {
            holders_.push_back(windowed);
            CollectBar(windowed);
        }
    }
}

void TCompactLayout::Enter(TWinControl& root) {
    if (active_) return;
    active_ = true;
    for (TControl* child : root.Controls()) {
        auto* column = dynamic_cast<TWinControl*>(child);
        if (column && column->Visible() && (column->Align() == alLeft || column->Align() == alRight) &&
            HoldsButton(*column)) {
            bar_ = column;
            break;
        }
    }
    if (bar_) {
        Save(bar_);
        CollectBar(bar_);
        // Buttons and the panels holding them are placed by Arrange, free
        // of their alignments and anchors.
        for (TPlacement& p : saved_) {
            if (p.control == bar_) continue;
            p.control->SetAlign(alNone);
            p.control->SetAnchors(akLeft | akTop);
        }
        // Free first, so that the bar takes its own height at the foot.
        bar_->SetAlign(alNone);
        bar_->SetHeight(kBarHeight);
        bar_->SetAlign(alBottom);
    }
    CollectTexts(&root, texts_);
    for (TPanel* text : texts_) {
        Save(text);
        designedHeights_.push_back(text->Height());
    }
}

void TCompactLayout::Leave() {
    if (!active_) return;
    for (const TPlacement& p : saved_) {
        p.control->SetAlign(alNone);
        p.control->SetBounds(p.left, p.top, p.width, p.height);
        p.control->SetAnchors(p.anchors);
        p.control->SetAlign(p.align);
    }
    *this = TCompactLayout{};
}

void TCompactLayout::PlaceButtons() {
    const TRect client = bar_->ClientRect();
    const int height = std::max(client.Height() - 2 * kBarMargin, kTouchTarget);
    const int top = client.Top + (client.Height() - height) / 2;
    std::vector<std::pair<TWinControl*, TRect>> slots;
    // The other buttons from the left at their own widths, the main ones
    // sharing the rest from the right.
    int x = client.Left + kBarMargin;
    for (TWinControl* b : other_) {
        const int w = std::max(b->Width(), kTouchTarget);
        slots.push_back({b, TRect{x, top, x + w, top + height}});
        x += w + kBarMargin;
    }
    if (!main_.empty()) {
        const int count = static_cast<int>(main_.size());
        const int room = client.Right - kBarMargin - x - (count - 1) * kBarMargin;
        const int w = std::max(std::min(room / count, kMainButtonWidth), kTouchTarget);
        int right = client.Right - kBarMargin;
        for (auto it = main_.rbegin(); it != main_.rend(); ++it) {
            slots.push_back({*it, TRect{right - w, top, right, top + height}});
            right -= w + kBarMargin;
        }
    }
    // A panel between the bar and its buttons covers just its buttons.
    for (TWinControl* holder : holders_) {
        TRect cover{};
        for (const auto& [button, slot] : slots)
            for (const TControl* c = button; c; c = c->Parent())
                if (c == holder) cover = UnionRect(cover, slot);
        PlaceIn(holder, bar_, cover);
    }
    for (const auto& [button, slot] : slots) PlaceIn(button, bar_, slot);
}

bool TCompactLayout::Arrange() {
    if (!active_) return false;
    if (bar_) PlaceButtons();
    bool changed = false;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        TPanel* text = texts_[i];
        const int inset = text->Height() - text->ClientRect().Height();
        const int wanted = std::max(designedHeights_[i], CaptionHeight(text->CaptionLayout()) + inset + 2 * kTextMargin);
        if (text->Height() != wanted) {
            text->SetHeight(wanted);
            changed = true;
        }
    }
    return changed;
}
