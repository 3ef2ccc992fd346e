// A user's scrolling on Win32 reaches the model as the system reports it. A
// scroll bar's notification to its parent becomes the model's step with its
// scroll code: a page by LargeChange, a line by SmallChange, the ends; the
// model's new position is raised with OnScroll and shown by the native bar.
// A dragged thumb is tracked and ends where it is let go; the thumb's size
// is the model's page. A track bar pages by the model's page size when
// clicked beside its thumb, and its new position reaches OnChange once.

#include "model/component_fixture.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32/win32_windows.h"
#include <commctrl.h>

namespace {

// What the system sends a bar's parent when the user scrolls the bar.
void Notify(const TControl& bar, UINT message, WORD code) {
    HWND window = WindowOf(bar);
    SendMessageW(GetParent(window), message, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(window));
}

struct TScrolled {
    TScrollCode code;
    int32_t position;
    bool operator==(const TScrolled&) const = default;
};

void PrintTo(const TScrolled& s, std::ostream* out) {
    *out << "OnScroll(code " << static_cast<int>(s.code) << ", position " << s.position << ")";
}

// The test form with its bottom scroll bar shown, a vertical one at the
// right of the same panel, and the track bar shown at the left, upright.
class ScrollingForm : public TTestForm {
public:
    ScrollingForm() {
        TFormLoader::Load(*this, kTestFormDescription);
        Upright = new TScrollBar(this);
        Upright->SetKind(sbVertical);
        Upright->SetMin(-127);
        Upright->SetMax(127);
        Upright->SetWidth(17);
        Upright->SetAlign(alRight);
        Upright->SetParent(Left);
        for (TScrollBar* bar : {Scroll, Upright}) {
            bar->SetSmallChange(2);
            bar->SetLargeChange(10);
            bar->OnScroll = [this](TObject*, TScrollCode code, int32_t& position) {
                scrolled.push_back({code, position});
            };
        }
        Scroll->SetVisible(true);
        Bar->SetOrientation(trVertical);
        Bar->SetLineSize(3);
        Bar->SetPageSize(5);
        Bar->SetVisible(true);
        Show();
    }

    TScrollBar* Upright = nullptr;
    std::vector<TScrolled> scrolled;
};

struct TStepCase {
    const char* name;
    WORD notification;
    int32_t from;
    TScrollCode code;
    int32_t to;
};

// With SmallChange 2 and LargeChange 10 in -127..127.
const TStepCase kSteps[] = {
    {"page down", SB_PAGEDOWN, 0, scPageDown, 10},
    {"page up", SB_PAGEUP, 0, scPageUp, -10},
    {"line down", SB_LINEDOWN, 0, scLineDown, 2},
    {"line up", SB_LINEUP, 0, scLineUp, -2},
    {"to the top", SB_TOP, 0, scTop, -127},
    {"to the bottom", SB_BOTTOM, 0, scBottom, 127},
    {"a page down near the end", SB_PAGEDOWN, 120, scPageDown, 127},
    {"a page up near the start", SB_PAGEUP, -120, scPageUp, -127},
    {"the end of a scroll", SB_ENDSCROLL, 5, scEndScroll, 5},
};

TEST(Win32ScrollingTest, AScrollBarsNotificationsAreTheModelsSteps) {
    ScrollingForm form;
    const struct {
        TScrollBar* bar;
        UINT message;
    } bars[] = {{form.Scroll, WM_HSCROLL}, {form.Upright, WM_VSCROLL}};
    for (const auto& [bar, message] : bars) {
        ASSERT_TRUE(IsWindowVisible(WindowOf(*bar)));
        for (const TStepCase& c : kSteps) {
            SCOPED_TRACE(std::string(c.name) + (message == WM_HSCROLL ? ", across" : ", upright"));
            bar->SetPosition(c.from);
            form.scrolled.clear();
            Notify(*bar, message, c.notification);
            EXPECT_EQ(bar->Position(), c.to);
            EXPECT_EQ(form.scrolled, (std::vector<TScrolled>{{c.code, c.to}}));
            EXPECT_EQ(GetScrollPos(WindowOf(*bar), SB_CTL), c.to);
        }
    }
}

TEST(Win32ScrollingTest, AScrollBarsThumbDraggedIsTrackedToWhereItIsLetGo) {
    ScrollingForm form;
    HWND bar = WindowOf(*form.Scroll);
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    RECT client{};
    GetClientRect(bar, &client);
    const int x = (info.xyThumbTop + info.xyThumbBottom) / 2, y = client.bottom / 2;
    // The mouse's way, queued as the system queues it: pressed on the thumb,
    // moved a fifth of the bar's length, released there.
    const int to = x + client.right / 5;
    PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, y));
    PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(to, y));
    form.scrolled.clear();
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);

    ASSERT_GE(form.scrolled.size(), 3u);
    for (size_t i = 0; i + 2 < form.scrolled.size(); ++i) EXPECT_EQ(form.scrolled[i].code, scTrack);
    const TScrolled letGo = form.scrolled[form.scrolled.size() - 2];
    EXPECT_EQ(letGo.code, scPosition);
    EXPECT_GT(letGo.position, 20);
    EXPECT_EQ(form.scrolled.back(), (TScrolled{scEndScroll, letGo.position}));
    EXPECT_EQ(form.Scroll->Position(), letGo.position);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), letGo.position);
}

TEST(Win32ScrollingTest, AScrollBarsThumbIsItsShareOfTheRange) {
    ScrollingForm form;
    form.Scroll->SetPageSize(40);
    SCROLLINFO info{sizeof info, SIF_PAGE, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(WindowOf(*form.Scroll), SB_CTL, &info));
    EXPECT_EQ(info.nPage, 40u);
}

TEST(Win32ScrollingTest, ATrackBarClickedBesideItsThumbPagesAndReachesOnChangeOnce) {
    ScrollingForm form;
    HWND bar = WindowOf(*form.Bar);
    ASSERT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(SendMessageW(bar, TBM_GETLINESIZE, 0, 0), 3);
    EXPECT_EQ(SendMessageW(bar, TBM_GETPAGESIZE, 0, 0), 5);

    // Below the thumb of the upright bar: a page towards Min, which lies at
    // the bottom, as the track bar itself moves on a click there.
    RECT thumb{};
    SendMessageW(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const LPARAM below = MAKELPARAM((thumb.left + thumb.right) / 2, thumb.bottom + 20);
    form.changes = 0;
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, below);
    SendMessageW(bar, WM_LBUTTONUP, 0, below);
    EXPECT_EQ(form.Bar->Position(), 15);
    EXPECT_EQ(form.changes, 1);
}

// Upright, a track bar has its Max at the top and its Min at the bottom, as
// on every build; across, its Min at the left.
TEST(Win32ScrollingTest, AnUprightTrackBarHasItsMaxAtTheTop) {
    ScrollingForm form;
    HWND bar = WindowOf(*form.Bar);
    auto thumbAt = [&](int32_t position) {
        form.Bar->SetPosition(position);
        RECT thumb{};
        SendMessageW(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        return thumb;
    };
    const RECT atMax = thumbAt(form.Bar->Max()), atMin = thumbAt(form.Bar->Min());
    EXPECT_LT(atMax.top, atMin.top) << "the thumb at Max above the thumb at Min";
    form.Bar->SetOrientation(trHorizontal);
    const RECT acrossMax = thumbAt(form.Bar->Max()), acrossMin = thumbAt(form.Bar->Min());
    EXPECT_LT(acrossMin.left, acrossMax.left) << "across, Min at the left";
}

}  // namespace
