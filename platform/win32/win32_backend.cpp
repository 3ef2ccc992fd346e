// The Win32 backend: the message loop (whose keys go through the model, see
// win32_input.h), the error box, the screen's work area, the peers of the
// controls and the program's files.

#include "win32_backend.h"

#include "application.h"
#include "win32_files.h"
#include "win32_input.h"
#include "win32_peer.h"
#include "win32_text_rasterizer.h"

#include <commctrl.h>
#include <objbase.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr const wchar_t* kProgramName = L"mordune";

// The device scale of the primary screen, before any window exists.
double SystemScale() {
    using TGetDpiForSystem = UINT(WINAPI*)();
    auto get = reinterpret_cast<TGetDpiForSystem>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    const UINT dpi = get ? get() : 96;
    return dpi ? dpi / 96.0 : 1.0;
}

}  // namespace

struct TWin32Backend::TState {
    TWin32TextRasterizer text;
    TWin32Files files;
    bool comInitialized = false;
};

TWin32Backend::TWin32Backend() : state_(std::make_unique<TState>()) {}

TWin32Backend::~TWin32Backend() {
    SetTextRasterizer(nullptr);
    if (state_->comInitialized) CoUninitialize();
}

void TWin32Backend::Initialize(int&, char**, bool) {
    // COM for the imaging component (the exports' PNG files) and the
    // accessibility property service.
    state_->comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    SetSystemScale(SystemScale());
    SetTextRasterizer(&state_->text);
}

int TWin32Backend::Run() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DeliverMessage(msg);
    }
    return static_cast<int>(msg.wParam);
}

void TWin32Backend::Terminate() { PostQuitMessage(0); }

void TWin32Backend::ShowError(const std::string& message) {
    MessageBoxW(GetActiveWindow(), Wide(message).c_str(), kProgramName, MB_OK | MB_ICONERROR);
}

TRect TWin32Backend::ScreenArea() const {
    RECT work{0, 0, 1024, 768};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    auto model = [](LONG v) { return static_cast<int32_t>(std::lround(FromDeviceOf(nullptr, v))); };
    return TRect{model(work.left), model(work.top), model(work.right), model(work.bottom)};
}

namespace {

THighContrastQuery gHighContrastQuery = nullptr;

bool SystemHighContrastOn() {
    HIGHCONTRASTW setting{sizeof setting, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// The system colour as the model writes colours: a COLORREF is $00BBGGRR.
TColor SystemColor(int index) { return static_cast<TColor>(GetSysColor(index) & 0xFFFFFF); }

}  // namespace

void SetHighContrastQuery(THighContrastQuery query) { gHighContrastQuery = query; }

std::optional<TThemeColors> TWin32Backend::SystemHighContrast() const {
    if (!(gHighContrastQuery ? gHighContrastQuery() : SystemHighContrastOn())) return std::nullopt;
    return TThemeColors{SystemColor(COLOR_WINDOW),   SystemColor(COLOR_WINDOWTEXT), SystemColor(COLOR_HOTLIGHT),
                        SystemColor(COLOR_HIGHLIGHT), SystemColor(COLOR_GRAYTEXT),   SystemColor(COLOR_BTNFACE),
                        SystemColor(COLOR_BTNTEXT)};
}

void TWin32Backend::ThemeChosen(const TTheme& theme) {
    const auto colorref = [](TColor c) { return static_cast<COLORREF>(ColorToRgb(c) & 0xFFFFFF); };
    const TButtonColors colors{colorref(theme.Face(clBtnFace)), colorref(theme.Text(clWindowText)),
                               colorref(theme.Colors().highlight)};
    SetThemedButtons(theme.Contrast() == TContrast::High ? &colors : nullptr);
    ForEachPeer([](TWin32Window& peer) { InvalidateRect(peer.Handle(), nullptr, TRUE); });
}

// The user's display languages, most preferred first ("ja-JP", "en-US").
std::vector<std::string> TWin32Backend::PreferredLanguages() const {
    ULONG count = 0, length = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0) return {};
    std::vector<wchar_t> names(length);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
    std::vector<std::string> tags;
    // Names follow one another, each ended by a zero, the list by another.
    for (const wchar_t* name = names.data(); name < names.data() + names.size() && *name; name += wcslen(name) + 1) {
        std::string tag;
        for (const wchar_t* c = name; *c; ++c) tag += *c < 0x80 ? static_cast<char>(*c) : '?';
        tags.push_back(tag);
    }
    return tags;
}

std::unique_ptr<TFormPeer> TWin32Backend::CreateFormPeer(TForm& form) { return MakeWin32FormPeer(form); }
std::unique_ptr<TPanelPeer> TWin32Backend::CreatePanelPeer(TPanel& panel) { return MakeWin32PanelPeer(panel); }
std::unique_ptr<TButtonPeer> TWin32Backend::CreateButtonPeer(TButton& button) { return MakeWin32ButtonPeer(button); }
std::unique_ptr<TImagePeer> TWin32Backend::CreateImagePeer(TImage& image) { return MakeWin32ImagePeer(image); }
std::unique_ptr<TRangedPeer> TWin32Backend::CreateTrackBarPeer(TTrackBar& trackBar) {
    return MakeWin32TrackBarPeer(trackBar);
}
std::unique_ptr<TRangedPeer> TWin32Backend::CreateScrollBarPeer(TScrollBar& scrollBar) {
    return MakeWin32ScrollBarPeer(scrollBar);
}
std::unique_ptr<TTimerPeer> TWin32Backend::CreateTimerPeer(TTimer& timer) { return MakeWin32TimerPeer(timer); }

TFileService& TWin32Backend::Files() { return state_->files; }

void* Win32Window(const TControl* control) {
    auto* peer = control ? dynamic_cast<TWin32Window*>(control->Peer()) : nullptr;
    return peer ? peer->Handle() : nullptr;
}

void UseCallersConsole() {
    // Output that already goes somewhere (a pipe, a file) stays there.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}
