// What a screen reader hears of the Win32 backend's windows, asked as screen
// readers ask (MSAA): a panel's caption is its name, a changed caption the
// new name, a button's caption its name; hidden bars are invisible. (The
// roles and descriptions are annotations of the system's accessibility
// property service, which Wine's accessibility library does not read back.)

#include "model/component_fixture.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <string>

// After the model's headers: Windows' define the VK_ names as macros.
#include <windows.h>
#include <oleacc.h>

namespace {

struct TAccessible {
    std::wstring name;
    long state = 0;
};

TAccessible Ask(const TControl& control) {
    TAccessible result;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(Win32Window(&control)), static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&object))))
        return result;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        result.name = name;
        SysFreeString(name);
    }
    VARIANT state{};
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) result.state = state.lVal;
    object->Release();
    return result;
}

TEST(Win32AccessibilityTest, ControlsAreReadByTheirCaptionsAndHiddenBarsAreInvisible) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    form.Top1->SetCaption("問題：\u3000長方形");
    form.Show();

    EXPECT_EQ(Ask(*form.Top1).name, L"問題：\u3000長方形");
    form.Top1->SetCaption("結論：\u3000２組の長方形");
    EXPECT_EQ(Ask(*form.Top1).name, L"結論：\u3000２組の長方形");
    EXPECT_EQ(Ask(*form.Go).name, L"Go");
    EXPECT_NE(Ask(*form.Scroll).state & STATE_SYSTEM_INVISIBLE, 0);
    EXPECT_NE(Ask(*form.Bar).state & STATE_SYSTEM_INVISIBLE, 0);
}

// The roles reach the system together when the form is shown; a control
// made after that (as the lesson makes its picture) gets its role as well.
// Wine reads no role back, so the test looks at what a role brings that it
// can see: a panel of text is a live region, which a screen reader reads
// out when it changes.
TEST(Win32AccessibilityTest, AControlMadeAfterTheWindowIsShownGetsItsRole) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    form.Show();
    const auto live = [](const TControl& c) {
        return GetPropW(static_cast<HWND>(Win32Window(&c)), L"mordune.live") != nullptr;
    };
    EXPECT_TRUE(live(*form.Top1)) << "a panel of text loaded before the window was shown";
    auto* late = new TPanel(&form);
    late->SetParent(form.Left);
    late->SetCaption("後から");
    EXPECT_TRUE(live(*late)) << "a panel of text made after the window was shown";
    // Given children, it is a pane and no longer a piece of text.
    auto* inside = new TPanel(&form);
    inside->SetParent(late);
    EXPECT_FALSE(live(*late));
}

}  // namespace

namespace {

// A panel told that its new captions are not read out as they come is no
// live region, whether it was told before the window was shown or after;
// told so again, it is one again.
TEST(Win32AccessibilityTest, AQuietPanelIsNoLiveRegion) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    const auto live = [](const TControl& c) {
        return GetPropW(static_cast<HWND>(Win32Window(&c)), L"mordune.live") != nullptr;
    };
    form.Top1->SetCaptionLive(TCaptionLive::Off);
    form.Show();
    EXPECT_FALSE(live(*form.Top1)) << "quiet before the window was shown";
    EXPECT_TRUE(live(*form.Top2));
    form.Top2->SetCaptionLive(TCaptionLive::Off);
    EXPECT_FALSE(live(*form.Top2)) << "quiet after the window was shown";
    form.Top1->SetCaptionLive(TCaptionLive::Polite);
    EXPECT_TRUE(live(*form.Top1));
}

}  // namespace
