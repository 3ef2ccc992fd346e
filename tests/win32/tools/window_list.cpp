// Lists the program's windows as the system sees them, for the end-to-end
// test under Wine: every form window with its title, its client area on the
// screen and the window holding the keyboard focus, and below it every child
// window with its class, text, visibility and place in the form's client
// area. One JSON object per line.
//
// Usage: window_list.exe [WINDOW_CLASS]   (default MorduneForm)

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Json(const std::wstring& text) {
    std::string out = "\"";
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

struct TListing {
    HWND form;
    int depth;
};

BOOL CALLBACK ListChild(HWND window, LPARAM data) {
    auto* listing = reinterpret_cast<TListing*>(data);
    // EnumChildWindows visits all descendants; the depth tells the nesting.
    int depth = 0;
    for (HWND p = GetParent(window); p && p != listing->form; p = GetParent(p)) ++depth;
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, listing->form, reinterpret_cast<POINT*>(&r), 2);
    std::printf("{\"kind\": \"child\", \"depth\": %d, \"class\": %s, \"text\": %s, \"visible\": %s, "
                "\"rect\": [%ld, %ld, %ld, %ld]}\n",
                depth, Json(ClassOf(window)).c_str(), Json(TextOf(window)).c_str(),
                IsWindowVisible(window) ? "true" : "false", r.left, r.top, r.right, r.bottom);
    return TRUE;
}

BOOL CALLBACK ListForm(HWND window, LPARAM data) {
    if (ClassOf(window) != reinterpret_cast<const wchar_t*>(data)) return TRUE;
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    std::printf("{\"kind\": \"form\", \"text\": %s, \"visible\": %s, \"zoomed\": %s, \"client\": [%ld, %ld, %ld, %ld], "
                "\"focus\": %s}\n",
                Json(TextOf(window)).c_str(), IsWindowVisible(window) ? "true" : "false",
                IsZoomed(window) ? "true" : "false", origin.x, origin.y, origin.x + client.right,
                origin.y + client.bottom, Json(info.hwndFocus ? TextOf(info.hwndFocus) : L"").c_str());
    TListing listing{window, 0};
    EnumChildWindows(window, ListChild, reinterpret_cast<LPARAM>(&listing));
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring className = argc > 1 ? argv[1] : L"MorduneForm";
    EnumWindows(ListForm, reinterpret_cast<LPARAM>(className.c_str()));
    std::fflush(stdout);
    return 0;
}
