#pragma once
// Controls with a position in Min..Max: the track bar and the scroll bar.
// The model keeps everything they show (range, position, orientation and
// steps) and tells the peer; the user's moves come back through Moved
// (a track bar) and Step and Scroll (a scroll bar), which choose the new
// position themselves and dispatch the events.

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
    // The largest position the control takes: Max, less the thumb's share of
    // the range less one where the thumb has a size.
    int32_t MaxPosition() const;

    TOrientation Orientation() const { return orientation_; }

    // The position in words, for assistive technology (where a point
    // stands on its path, what a unit is): the slider's value text, which a
    // screen reader says in place of the bare number. Empty: the number is
    // said.
    const std::string& ValueText() const { return valueText_; }
    void SetValueText(const std::string& text);

protected:
    // Takes the peer that the backend made for the bar; TControl owns it,
    // and the bar keeps it as a ranged control's.
    TRangedControl(TWinControl* owner, TRangedPeer* peer);
    // Stores the position clamped to Min..Max; returns whether it changed.
    bool StorePosition(int32_t position);
    void StoreOrientation(TOrientation orientation);
    // Tells the peer how far its steps move: a line, a page, and the thumb's
    // share of the range.
    void StoreSteps(int32_t line, int32_t page, int32_t thumb);
    // Tells the peer the range and the position.
    void SyncRange();
    int32_t lineStep_ = 1, pageStep_ = 1, thumb_ = 0;

private:
    TRangedPeer& peer_;
    int32_t min_ = 0, max_ = 10, position_ = 0;
    TOrientation orientation_ = orHorizontal;
    std::string valueText_;
};

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TRangedControl {
public:
    explicit TTrackBar(TWinControl* owner);

    // A different value raises OnChange at once, nested in the assignment.
    void SetPosition(int32_t position, TPositionNotify notify = TPositionNotify::Raise);
    // Upright, a track bar shows its Max at the top, towards which Up and
    // Page Up move it, as a slider goes for screen readers; an upright
    // scroll bar has its Min at the top, where it scrolls to.
    void SetOrientation(TTrackBarOrientation orientation);
    // How far the arrow keys and Page Up and Page Down move the thumb.
    int32_t LineSize() const { return lineStep_; }
    int32_t PageSize() const { return pageStep_; }
    void SetLineSize(int32_t size);
    void SetPageSize(int32_t size);

    TNotifyEvent OnChange;

    // The user moved the thumb to `position`: an assignment, through the
    // dispatcher.
    void Moved(int32_t position);
    // The slider's keys when it has the focus: Right and Up a line towards
    // Max, Left and Down a line towards Min, Page Up and Page Down a page,
    // Home to Min and End to Max; each a move of the user's.
    bool TakeKey(Word key) override;
};

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TRangedControl {
public:
    explicit TScrollBar(TWinControl* owner);

    // Clamps to Min..Max; an assignment raises no event.
    void SetPosition(int32_t position);
    TScrollBarKind Kind() const { return Orientation() == orVertical ? sbVertical : sbHorizontal; }
    void SetKind(TScrollBarKind kind);
    // A line step (the arrows), a page step (a click beside the thumb), and
    // the thumb's share of the range.
    int32_t SmallChange() const { return lineStep_; }
    int32_t LargeChange() const { return pageStep_; }
    int32_t PageSize() const { return thumb_; }
    void SetSmallChange(int32_t change);
    void SetLargeChange(int32_t change);
    void SetPageSize(int32_t size);

    // Raised by the user's scrolling with the scroll code.
    TScrollEvent OnScroll;
    // The user stepped: scLineUp and scLineDown move by SmallChange, scPageUp
    // and scPageDown by LargeChange, scTop and scBottom to the ends, and
    // scEndScroll ends a scroll where it is. Raises OnScroll through the
    // dispatcher with the new position, which the handler may change.
    void Step(TScrollCode code);
    // The user dragged the thumb to `position` (scTrack), let it go there
    // (scPosition), or raised another code with its position; as Step.
    void Scroll(TScrollCode code, int32_t position);
};
