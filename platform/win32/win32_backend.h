#pragma once
// The Win32 backend: plain Win32 and GDI, Unicode throughout. The program's
// entry makes it first, before the application object, so that it outlives
// every form.

#include "backend.h"

#include <memory>

class TControl;

class TWin32Backend : public TBackend {
public:
    TWin32Backend();
    ~TWin32Backend() override;

    void Initialize(int& argc, char** argv, bool headless) override;
    int Run() override;
    void Terminate() override;
    void ShowError(const std::string& message) override;
    TRect ScreenArea() const override;
    std::vector<std::string> PreferredLanguages() const override;
    // Windows' high-contrast setting (SPI_GETHIGHCONTRAST) and, where it is
    // on, the system's colours; the forms follow its changes.
    std::optional<TThemeColors> SystemHighContrast() const override;
    // A high-contrast theme's buttons are drawn in its colours.
    void ThemeChosen(const TTheme& theme) override;
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel& panel) override;
    std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button) override;
    std::unique_ptr<TImagePeer> CreateImagePeer(TImage& image) override;
    std::unique_ptr<TRangedPeer> CreateTrackBarPeer(TTrackBar& trackBar) override;
    std::unique_ptr<TRangedPeer> CreateScrollBarPeer(TScrollBar& scrollBar) override;
    std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) override;
    // Written through the system's own calls, PNG files by the imaging
    // component.
    TFileService& Files() override;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// The window that shows a control, for tests that look at it through the
// system (as a HWND, which this header does not name).
void* Win32Window(const TControl* control);

// Whether Windows' high-contrast setting is on: by default as the system
// says; a test may stand in for the system (null gives it back).
using THighContrastQuery = bool (*)();
void SetHighContrastQuery(THighContrastQuery query);

// A program started from a console window writes --help and its exports'
// paths there, though it is a windowed program.
void UseCallersConsole();
