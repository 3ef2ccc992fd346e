#include "ranged_control.h"

#include "dispatch.h"
#include "backend.h"

#include <algorithm>

TRangedControl::TRangedControl(TWinControl* owner, TRangedPeer* peer)
    : TWinControl(owner, std::unique_ptr<TControlPeer>(peer)), peer_(*peer) {
    SyncRange();
    StoreOrientation(orHorizontal);
    StoreSteps(lineStep_, pageStep_, thumb_);
}

void TRangedControl::SetMin(int32_t v) {
    min_ = v;
    max_ = std::max(max_, min_);
    position_ = std::clamp(position_, min_, MaxPosition());
    SyncRange();
}

void TRangedControl::SetMax(int32_t v) {
    max_ = v;
    min_ = std::min(min_, max_);
    position_ = std::clamp(position_, min_, MaxPosition());
    SyncRange();
}

int32_t TRangedControl::MaxPosition() const {
    const int64_t largest = static_cast<int64_t>(max_) - std::max(thumb_ - 1, 0);
    return static_cast<int32_t>(std::max<int64_t>(largest, min_));
}

bool TRangedControl::StorePosition(int32_t position) {
    position = std::clamp(position, min_, MaxPosition());
    if (position == position_) return false;
    position_ = position;
    SyncRange();
    return true;
}

void TRangedControl::StoreOrientation(TOrientation orientation) {
    orientation_ = orientation;
    peer_.SetOrientation(orientation);
}

void TRangedControl::StoreSteps(int32_t line, int32_t page, int32_t thumb) {
    lineStep_ = std::max(line, 1);
    pageStep_ = std::max(page, 1);
    thumb_ = std::max(thumb, 0);
    peer_.SetSteps(lineStep_, pageStep_, thumb_);
    // A larger thumb leaves less room to move in.
    if (position_ > MaxPosition()) {
        position_ = MaxPosition();
        SyncRange();
    }
}

void TRangedControl::SyncRange() { peer_.SetRange(min_, max_, position_); }

void TRangedControl::SetValueText(const std::string& text) {
    if (text == valueText_) return;
    valueText_ = text;
    peer_.SetValueText(text);
}

TTrackBar::TTrackBar(TWinControl* owner) : TRangedControl(owner, Backend().CreateTrackBarPeer(*this).release()) {
    SetTabStop(true);
    StoreSteps(1, 2, 0);
    SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetPosition(int32_t position, TPositionNotify notify) {
    if (!StorePosition(position)) return;
    // Raised synchronously, nested in the assignment. An error raised by the
    // handler reaches whoever made the assignment.
    if (notify == TPositionNotify::Raise && OnChange) OnChange(this);
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
    StoreOrientation(orientation == trVertical ? orVertical : orHorizontal);
}

void TTrackBar::SetLineSize(int32_t size) { StoreSteps(size, pageStep_, thumb_); }

void TTrackBar::SetPageSize(int32_t size) { StoreSteps(lineStep_, size, thumb_); }

void TTrackBar::Moved(int32_t position) {
    Dispatch([&] { SetPosition(position); });
}

bool TTrackBar::TakeKey(Word key) {
    int64_t target = Position();
    switch (key) {
    case VK_RIGHT: case VK_UP: target += LineSize(); break;
    case VK_LEFT: case VK_DOWN: target -= LineSize(); break;
    case VK_PRIOR: target += PageSize(); break;
    case VK_NEXT: target -= PageSize(); break;
    case VK_HOME: target = Min(); break;
    case VK_END: target = MaxPosition(); break;
    default: return false;
    }
    Moved(static_cast<int32_t>(std::clamp<int64_t>(target, Min(), MaxPosition())));
    return true;
}

TScrollBar::TScrollBar(TWinControl* owner) : TRangedControl(owner, Backend().CreateScrollBarPeer(*this).release()) {
    SetTabStop(true);
    SetMin(0);
    SetMax(100);
    StoreSteps(1, 1, 0);
    SetBounds(0, 0, 121, 17);
}

void TScrollBar::SetPosition(int32_t position) { StorePosition(position); }

void TScrollBar::SetKind(TScrollBarKind kind) { StoreOrientation(kind == sbVertical ? orVertical : orHorizontal); }

void TScrollBar::SetSmallChange(int32_t change) { StoreSteps(change, pageStep_, thumb_); }

void TScrollBar::SetLargeChange(int32_t change) { StoreSteps(lineStep_, change, thumb_); }

void TScrollBar::SetPageSize(int32_t size) { StoreSteps(lineStep_, pageStep_, size); }

void TScrollBar::Step(TScrollCode code) {
    // Far steps are kept in the Integer range before they are clamped.
    const int64_t at = Position();
    int64_t target = at;
    switch (code) {
    case scLineUp: target = at - lineStep_; break;
    case scLineDown: target = at + lineStep_; break;
    case scPageUp: target = at - pageStep_; break;
    case scPageDown: target = at + pageStep_; break;
    case scTop: target = Min(); break;
    case scBottom: target = MaxPosition(); break;
    default: break;
    }
    Scroll(code, static_cast<int32_t>(std::clamp<int64_t>(target, Min(), MaxPosition())));
}

void TScrollBar::Scroll(TScrollCode code, int32_t position) {
    int32_t pos = std::clamp(position, Min(), MaxPosition());
    if (OnScroll) Dispatch([&] { OnScroll(this, code, pos); });
    // The native bar may have moved by itself already: it is told the
    // position the model keeps, changed or not.
    if (!StorePosition(pos)) SyncRange();
}
