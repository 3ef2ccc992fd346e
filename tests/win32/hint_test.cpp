// A control's hint on Win32 is a tooltip on the control's window with the
// model's text: replaced when the hint changes, gone when it is emptied.

#include "model/component_fixture.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// After the model's headers: Windows' define the VK_ names as macros.
#include <windows.h>
#include <commctrl.h>

namespace {

BOOL CALLBACK CollectTooltip(HWND window, LPARAM found) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring(name) == TOOLTIPS_CLASSW) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// The texts of the tooltips of this thread's windows on the control's
// window.
std::vector<std::wstring> HintsOf(const TControl& control) {
    const HWND window = static_cast<HWND>(Win32Window(&control));
    std::vector<HWND> tooltips;
    EnumThreadWindows(GetCurrentThreadId(), CollectTooltip, reinterpret_cast<LPARAM>(&tooltips));
    std::vector<std::wstring> hints;
    for (HWND tooltip : tooltips) {
        const auto count = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[1024] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.lpszText = text;
            if (SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)) &&
                tool.uId == reinterpret_cast<UINT_PTR>(window))
                hints.push_back(text);
        }
    }
    return hints;
}

using THints = std::vector<std::wstring>;

TEST(Win32HintTest, AHintIsATooltipOnTheControlsWindow) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    form.Bar->SetVisible(true);
    form.Show();
    EXPECT_EQ(HintsOf(*form.Bar), THints{});

    form.Bar->SetHint("爪を移動すると拡大・縮小します");
    EXPECT_EQ(HintsOf(*form.Bar), THints{L"爪を移動すると拡大・縮小します"});
    form.Bar->SetHint("拡大・縮小");
    EXPECT_EQ(HintsOf(*form.Bar), THints{L"拡大・縮小"});
    // Another control's hint is its own.
    form.Go->SetHint("次の場面");
    EXPECT_EQ(HintsOf(*form.Go), THints{L"次の場面"});
    EXPECT_EQ(HintsOf(*form.Bar), THints{L"拡大・縮小"});

    form.Bar->SetHint("");
    EXPECT_EQ(HintsOf(*form.Bar), THints{});
}

}  // namespace
