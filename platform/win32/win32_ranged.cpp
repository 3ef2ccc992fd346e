// Track bars as the common controls' track bar and scroll bars as the
// system's scroll bar, showing the range, orientation and steps the model
// told. A user's move of a track bar's thumb goes to the track bar as a
// move; a scroll bar's steps and thumb drags go to the scroll bar with
// their scroll codes, and the scroll bar chooses the new position.

#include "ranged_control.h"
#include "win32_peer.h"

#include <commctrl.h>

#include <cstdint>

namespace {

// Sets or clears a style bit of a window.
void SetStyleBit(HWND window, LONG_PTR bit, bool on) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & ~bit;
    SetWindowLongPtrW(window, GWL_STYLE, on ? style | bit : style);
}

class TrackBarPeer : public TWin32PeerOf<TRangedPeer> {
public:
    explicit TrackBarPeer(TTrackBar& trackBar)
        : TWin32PeerOf<TRangedPeer>(CreateChildWindow(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS), trackBar),
          trackBar_(trackBar) {}

    void SetRange(int32_t min, int32_t max, int32_t position) override {
        min_ = min;
        max_ = max;
        position_ = position;
        SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, min);
        SendMessageW(Handle(), TBM_SETRANGEMAX, FALSE, max);
        SendMessageW(Handle(), TBM_SETPOS, TRUE, Native(position));
    }
    void SetOrientation(TOrientation orientation) override {
        upright_ = orientation == orVertical;
        SetStyleBit(Handle(), TBS_VERT, upright_);
        SendMessageW(Handle(), TBM_SETPOS, TRUE, Native(position_));
    }
    // The arrow keys move by a line, Page Up and Page Down and clicks beside
    // the thumb by a page.
    void SetSteps(int32_t line, int32_t page, int32_t) override {
        SendMessageW(Handle(), TBM_SETLINESIZE, 0, line);
        SendMessageW(Handle(), TBM_SETPAGESIZE, 0, page);
    }
    // Screen readers say the words in place of the thumb's number.
    void SetValueText(const std::string& text) override { SetAccessibleValue(Handle(), text); }
    // The track bar has moved its thumb itself; wherever it is now is the
    // user's move.
    void Notified(UINT, WPARAM) override {
        trackBar_.Moved(Native(static_cast<int32_t>(SendMessageW(Handle(), TBM_GETPOS, 0, 0))));
    }

private:
    // The native track bar has its least position at the top when upright;
    // the model's has its Max there, so the two are mirrored in the range.
    // The mirror is its own inverse: it turns native positions back too.
    int32_t Native(int32_t position) const {
        return upright_ ? static_cast<int32_t>(int64_t{min_} + max_ - position) : position;
    }

    TTrackBar& trackBar_;
    int32_t min_ = 0, max_ = 0, position_ = 0;
    bool upright_ = false;
};

class ScrollBarPeer : public TWin32PeerOf<TRangedPeer> {
public:
    explicit ScrollBarPeer(TScrollBar& scrollBar)
        : TWin32PeerOf<TRangedPeer>(CreateChildWindow(L"SCROLLBAR", SBS_HORZ), scrollBar), scrollBar_(scrollBar) {}

    void SetRange(int32_t min, int32_t max, int32_t position) override {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, min, max, 0, position, 0};
        SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
    }
    void SetOrientation(TOrientation orientation) override {
        SetStyleBit(Handle(), SBS_VERT, orientation == orVertical);
    }
    // The bar's steps are the model's (Step); the thumb's share of the range
    // is the native page.
    void SetSteps(int32_t, int32_t, int32_t thumb) override {
        SCROLLINFO info{sizeof info, SIF_PAGE, 0, 0, static_cast<UINT>(thumb), 0, 0};
        SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
    }
    void SetValueText(const std::string& text) override { SetAccessibleValue(Handle(), text); }
    void Notified(UINT, WPARAM wParam) override {
        switch (LOWORD(wParam)) {
        case SB_LINEUP: scrollBar_.Step(scLineUp); break;
        case SB_LINEDOWN: scrollBar_.Step(scLineDown); break;
        case SB_PAGEUP: scrollBar_.Step(scPageUp); break;
        case SB_PAGEDOWN: scrollBar_.Step(scPageDown); break;
        case SB_TOP: scrollBar_.Step(scTop); break;
        case SB_BOTTOM: scrollBar_.Step(scBottom); break;
        case SB_ENDSCROLL: scrollBar_.Step(scEndScroll); break;
        case SB_THUMBTRACK: scrollBar_.Scroll(scTrack, TrackPosition()); break;
        case SB_THUMBPOSITION: scrollBar_.Scroll(scPosition, TrackPosition()); break;
        default: break;
        }
    }

private:
    // Where the user drags the thumb, in the whole range (the message's
    // own position has 16 bits).
    int32_t TrackPosition() const {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(Handle(), SB_CTL, &info);
        return info.nTrackPos;
    }

    TScrollBar& scrollBar_;
};

}  // namespace

std::unique_ptr<TRangedPeer> MakeWin32TrackBarPeer(TTrackBar& trackBar) {
    return std::make_unique<TrackBarPeer>(trackBar);
}

std::unique_ptr<TRangedPeer> MakeWin32ScrollBarPeer(TScrollBar& scrollBar) {
    return std::make_unique<ScrollBarPeer>(scrollBar);
}
