// An error raised in a handler shows in the system's message box with the
// program's name as its title, and the program goes on once it is closed.

#include "application.h"
#include "errors.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

// After the model's headers: Windows' define the VK_ names as macros.
#include <windows.h>

namespace {

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

struct TSeenBox {
    std::wstring title, message;
};

BOOL CALLBACK FindMessage(HWND child, LPARAM seen) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (std::wstring(name) == L"Static" && !TextOf(child).empty()) reinterpret_cast<TSeenBox*>(seen)->message = TextOf(child);
    return TRUE;
}

TEST(Win32ErrorBoxTest, AnErrorShowsInAMessageBoxAndTheProgramGoesOn) {
    TSeenBox seen;
    std::atomic<bool> done{false};
    // The box is modal: another thread reads it and closes it.
    std::thread closer([&] {
        for (int i = 0; i < 500 && !done; ++i) {
            HWND box = FindWindowW(L"#32770", nullptr);
            if (box && GetWindowThreadProcessId(box, nullptr) != GetCurrentThreadId()) {
                seen.title = TextOf(box);
                EnumChildWindows(box, FindMessage, reinterpret_cast<LPARAM>(&seen));
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(20);
        }
    });
    bool after = false;
    Dispatch([] { throw ERangeError(); });
    after = true;
    done = true;
    closer.join();
    EXPECT_TRUE(after);
    EXPECT_EQ(seen.title, L"mordune");
    EXPECT_EQ(seen.message, L"Range check error");
}

}  // namespace
