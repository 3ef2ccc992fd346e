#pragma once
// The seam between the component model and what it runs on. A backend makes
// the native peers of forms and controls, one typed call per kind, runs the
// event loop, shows the error box, measures the screen and writes the
// program's files; the canvas's text comes through its TTextRasterizer. One
// backend is in use at a time, set before the first control is made.

#include "file_service.h"
#include "peer.h"
#include "progress_record.h"
#include "theme.h"
#include "translation.h"

#include <memory>
#include <string>
#include <vector>

class TForm;
class TPanel;
class TButton;
class TImage;
class TTrackBar;
class TScrollBar;
class TTimer;

class TBackend {
public:
    virtual ~TBackend() = default;

    // Starts the connection to the window system; `headless` asks for none,
    // so that forms can be laid out and drawn but not shown.
    virtual void Initialize(int& argc, char** argv, bool headless) = 0;
    // Runs the event loop until the application ends; returns its exit code.
    virtual int Run() = 0;
    virtual void Terminate() = 0;
    virtual void ShowError(const std::string& message) = 0;
    // The screen area a window may take.
    virtual TRect ScreenArea() const = 0;
    // The languages the user's system prefers, most preferred first, as
    // tags ("en-US", "ja_JP.UTF-8"); empty when it says none.
    virtual std::vector<std::string> PreferredLanguages() const = 0;
    // The language the program's texts are shown in, once chosen; a
    // backend tells whoever reads the window (screen readers, the browser).
    virtual void LanguageChosen(const TLanguage&) {}
    // The system's high-contrast theme with its colours where it is on;
    // none where it is off or the system has none. A backend that follows
    // the setting calls SystemThemeChanged (theme_choice.h) when it may have changed.
    virtual std::optional<TThemeColors> SystemHighContrast() const { return std::nullopt; }
    // The theme the program is shown in, once chosen and whenever it
    // changes: a backend shows its native controls (buttons) in it.
    virtual void ThemeChosen(const TTheme&) {}

    // The peers, one kind each. A peer reports its control's input through
    // the control's own operations.
    virtual std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel& panel) = 0;
    virtual std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button) = 0;
    virtual std::unique_ptr<TImagePeer> CreateImagePeer(TImage& image) = 0;
    virtual std::unique_ptr<TRangedPeer> CreateTrackBarPeer(TTrackBar& trackBar) = 0;
    virtual std::unique_ptr<TRangedPeer> CreateScrollBarPeer(TScrollBar& scrollBar) = 0;
    // A timer's clock, which reports each interval through TTimer::Elapsed.
    virtual std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) = 0;

    // The files the program writes, as this backend writes them.
    virtual TFileService& Files() = 0;
    // Where the learner's progress is recorded; by default nowhere.
    virtual TProgressRecord& Progress();
};

TBackend& Backend();
void SetBackend(TBackend* backend);
