#pragma once
// The WebAssembly backend: the forms and controls as elements of the page
// (panels as text, buttons as <button>s, pictures as a <canvas>, track bars
// and scroll bars as range inputs), the page's keys, mouse and sliders
// reported to the component model, the canvas's text drawn by the browser
// and made crisp, errors in a modal dialog, and no files written.

#include "backend.h"

#include <memory>
#include <string>
#include <vector>

class TWebBackend : public TBackend {
public:
    TWebBackend();
    ~TWebBackend() override;

    void Initialize(int& argc, char** argv, bool headless) override;
    // The browser runs the event loop: this only returns.
    int Run() override;
    void Terminate() override;
    void ShowError(const std::string& message) override;
    TRect ScreenArea() const override;
    std::vector<std::string> PreferredLanguages() const override;
    void LanguageChosen(const TLanguage& language) override;
    // The browser's forced colours or its preference for more contrast,
    // followed while the page is open.
    std::optional<TThemeColors> SystemHighContrast() const override;
    void ThemeChosen(const TTheme& theme) override;
    // What the page's address asks for (?contrast=high or normal).
    std::optional<TContrast> AskedContrast() const;
    // The step the page's address asks for (?step=), as written.
    std::string AskedStep() const;
    // The problem whose exploration the address asks for (?explore=N, N a
    // whole number from 1); none for any other value. Whether the problem
    // has one is the program's to say.
    std::optional<int> AskedExploration() const;
    // The page's last screen offers each problem's exploration by its name
    // (in the source language; the first names problem 1's), which opens it
    // with ?explore=N.
    void OfferExplorations(std::vector<std::string> names);
    TProgressRecord& Progress() override;
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel& panel) override;
    std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button) override;
    std::unique_ptr<TImagePeer> CreateImagePeer(TImage& image) override;
    std::unique_ptr<TRangedPeer> CreateTrackBarPeer(TTrackBar& trackBar) override;
    std::unique_ptr<TRangedPeer> CreateScrollBarPeer(TScrollBar& scrollBar) override;
    std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) override;
    // Refuses every write: the page writes no files.
    TFileService& Files() override;

private:
    std::unique_ptr<TFileService> files_;
};
