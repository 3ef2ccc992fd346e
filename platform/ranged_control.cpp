#include "ranged_control.h"

#include "application.h"
#include "backend.h"

#include <algorithm>

TRangedControl::TRangedControl(TWinControl* owner, std::unique_ptr<TControlPeer> peer)
    : TWinControl(owner, std::move(peer)) {
    SyncPeer();
}

void TRangedControl::SetMin(int32_t v) {
    min_ = v;
    max_ = std::max(max_, min_);
    position_ = std::clamp(position_, min_, max_);
    SyncPeer();
}

void TRangedControl::SetMax(int32_t v) {
    max_ = v;
    min_ = std::min(min_, max_);
    position_ = std::clamp(position_, min_, max_);
    SyncPeer();
}

bool TRangedControl::StorePosition(int32_t position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return false;
    position_ = position;
    SyncPeer();
    return true;
}

void TRangedControl::SyncPeer() { Peer()->SetRange(min_, max_, position_); }

TTrackBar::TTrackBar(TWinControl* owner) : TRangedControl(owner, Backend().CreatePeer(TPeerKind::TrackBar, *this)) {
    TabStop = true;
    SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetPosition(int32_t position, TPositionNotify notify) {
    if (!StorePosition(position)) return;
    // Raised synchronously, nested in the assignment. An error raised by the
    // handler reaches whoever made the assignment.
    if (notify == TPositionNotify::Raise && OnChange) OnChange(this);
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) { Peer()->SetVertical(orientation == trVertical); }

TScrollBar::TScrollBar(TWinControl* owner)
    : TRangedControl(owner, Backend().CreatePeer(TPeerKind::ScrollBar, *this)) {
    TabStop = true;
    SetMin(0);
    SetMax(100);
    SetBounds(0, 0, 121, 17);
}

void TScrollBar::SetPosition(int32_t position) { StorePosition(position); }

void TScrollBar::SetKind(TScrollBarKind kind) { Peer()->SetVertical(kind == sbVertical); }

void TScrollBar::Scroll(TScrollCode code, int32_t position) {
    int32_t pos = std::clamp(position, min_, max_);
    if (OnScroll) Dispatch([&] { OnScroll(this, code, pos); });
    StorePosition(pos);
}
