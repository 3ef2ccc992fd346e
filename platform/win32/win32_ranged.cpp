// Track bars as the common controls' track bar and scroll bars as the
// system's scroll bar. A user's move of a track bar's thumb is a change like
// an assignment; a scroll bar reports the user's scrolling with its scroll
// code.

#include "application.h"
#include "ranged_control.h"
#include "win32_peer.h"

#include <commctrl.h>

namespace {

class TrackBarPeer : public TWin32PeerOf<TControlPeer> {
public:
    explicit TrackBarPeer(TTrackBar& trackBar)
        : TWin32PeerOf<TControlPeer>(CreateChildWindow(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS), trackBar),
          trackBar_(trackBar) {}

    void SetRange(int32_t min, int32_t max, int32_t position) override {
        SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, min);
        SendMessageW(Handle(), TBM_SETRANGEMAX, FALSE, max);
        SendMessageW(Handle(), TBM_SETPOS, TRUE, position);
    }
    void SetVertical(bool vertical) override {
        const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(TBS_VERT);
        SetWindowLongPtrW(Handle(), GWL_STYLE, vertical ? style | TBS_VERT : style);
    }
    void Notified(UINT, WPARAM) override {
        const auto position = static_cast<int32_t>(SendMessageW(Handle(), TBM_GETPOS, 0, 0));
        Dispatch([&] { trackBar_.SetPosition(position); });
    }

private:
    TTrackBar& trackBar_;
};

class ScrollBarPeer : public TWin32PeerOf<TControlPeer> {
public:
    explicit ScrollBarPeer(TScrollBar& scrollBar)
        : TWin32PeerOf<TControlPeer>(CreateChildWindow(L"SCROLLBAR", SBS_HORZ), scrollBar), scrollBar_(scrollBar) {}

    void SetRange(int32_t min, int32_t max, int32_t position) override {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, min, max, 0, position, 0};
        SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
    }
    void SetVertical(bool vertical) override {
        const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(SBS_VERT);
        SetWindowLongPtrW(Handle(), GWL_STYLE, vertical ? style | SBS_VERT : style);
    }
    void Notified(UINT, WPARAM wParam) override {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(Handle(), SB_CTL, &info);
        switch (LOWORD(wParam)) {
        case SB_LINEDOWN: scrollBar_.Scroll(scLineDown, info.nPos + 1); break;
        case SB_LINEUP: scrollBar_.Scroll(scLineUp, info.nPos - 1); break;
        case SB_PAGEDOWN: scrollBar_.Scroll(scPageDown, info.nPos + static_cast<int>(info.nPage)); break;
        case SB_PAGEUP: scrollBar_.Scroll(scPageUp, info.nPos - static_cast<int>(info.nPage)); break;
        case SB_THUMBTRACK: scrollBar_.Scroll(scTrack, info.nTrackPos); break;
        case SB_THUMBPOSITION: scrollBar_.Scroll(scPosition, info.nTrackPos); break;
        case SB_ENDSCROLL: scrollBar_.Scroll(scEndScroll, info.nPos); break;
        default: break;
        }
    }

private:
    TScrollBar& scrollBar_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeWin32TrackBarPeer(TTrackBar& trackBar) {
    return std::make_unique<TrackBarPeer>(trackBar);
}

std::unique_ptr<TControlPeer> MakeWin32ScrollBarPeer(TScrollBar& scrollBar) {
    return std::make_unique<ScrollBarPeer>(scrollBar);
}
