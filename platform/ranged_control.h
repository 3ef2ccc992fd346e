#pragma once
// Controls with a position in Min..Max: the track bar and the scroll bar.

#include "control.h"

// Whether a position assignment raises the control's change event.
enum class TPositionNotify { Raise, Silent };

class TRangedControl : public TWinControl {
public:
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    int32_t Position() const { return position_; }
    void SetMin(int32_t v);
    void SetMax(int32_t v);

protected:
    TRangedControl(TWinControl* owner, std::unique_ptr<TControlPeer> peer);
    // Stores the position clamped to Min..Max; returns whether it changed.
    bool StorePosition(int32_t position);
    void SyncPeer();
    int32_t min_ = 0, max_ = 10, position_ = 0;
};

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TRangedControl {
public:
    explicit TTrackBar(TWinControl* owner);

    // A different value raises OnChange at once, nested in the assignment.
    void SetPosition(int32_t position, TPositionNotify notify = TPositionNotify::Raise);
    void SetOrientation(TTrackBarOrientation orientation);

    TNotifyEvent OnChange;
};

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TRangedControl {
public:
    explicit TScrollBar(TWinControl* owner);

    // Clamps to Min..Max; an assignment raises no event.
    void SetPosition(int32_t position);
    void SetKind(TScrollBarKind kind);

    // Raised by the user's scrolling with the scroll code.
    TScrollEvent OnScroll;
    // Raises OnScroll as a user's scroll would, through the dispatcher.
    void Scroll(TScrollCode code, int32_t position);
};
