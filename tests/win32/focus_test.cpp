// The keyboard focus on Win32: a hidden control never keeps it (Win32 lets a
// hidden window hold the focus, where no key would reach the model).

#include "model/component_fixture.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

// After the model's headers: Windows' define the VK_ names as macros.
#include <windows.h>

namespace {

HWND WindowOf(const TControl& c) { return static_cast<HWND>(Win32Window(&c)); }

TEST(Win32FocusTest, HidingTheFocusedButtonGivesTheFocusToTheForm) {
    TTestForm form;
    form.Load(kTestFormDescription);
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

}  // namespace
