// The keyboard focus on Win32: a hidden control never keeps it (Win32 lets a
// hidden window hold the focus, where no key would reach the model), and a
// window is a tab stop where the model says, and only there.

#include "model/component_fixture.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

// After the model's headers: Windows' define the VK_ names as macros.
#include "win32/win32_windows.h"

namespace {

TEST(Win32FocusTest, HidingTheFocusedButtonGivesTheFocusToTheForm) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    form.Show();
    form.Go->SetFocus();
    ASSERT_EQ(GetFocus(), WindowOf(*form.Go));

    form.Go->SetVisible(false);
    EXPECT_EQ(GetFocus(), WindowOf(form));
    // Shown again, it takes the focus when told to, as before.
    form.Go->SetVisible(true);
    form.Go->SetFocus();
    EXPECT_EQ(GetFocus(), WindowOf(*form.Go));
}

TEST(Win32FocusTest, WindowsAreTabStopsWhereTheModelSays) {
    TTestForm form;
    TFormLoader::Load(form, kTestFormDescription);
    form.Show();
    // Buttons and bars are tab stops unless the description says not
    // (Quit); panels are none.
    const struct {
        const char* name;
        const TControl* control;
        bool tabStop;
    } controls[] = {{"Go", form.Go, true},         {"Quit", form.Quit, false}, {"Top1", form.Top1, false},
                    {"Column", form.Column, false}, {"Bar", form.Bar, true},    {"Scroll", form.Scroll, true}};
    for (const auto& [name, control, tabStop] : controls)
        EXPECT_EQ((GetWindowLongPtrW(WindowOf(*control), GWL_STYLE) & WS_TABSTOP) != 0, tabStop) << name;
    // Told otherwise, a button follows.
    form.Go->SetTabStop(false);
    EXPECT_FALSE(GetWindowLongPtrW(WindowOf(*form.Go), GWL_STYLE) & WS_TABSTOP);
    // The form's window is told it is no tab stop, and keeps its maximise
    // box, the same bit of a top-level window's style.
    EXPECT_TRUE(GetWindowLongPtrW(WindowOf(form), GWL_STYLE) & WS_MAXIMIZEBOX);
}

}  // namespace
