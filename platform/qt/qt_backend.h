#pragma once
// The Qt 6 Widgets backend. The program's entry makes it first, before the
// application object, so that it outlives every form; it owns the Qt
// application object.

#include "backend.h"

#include <memory>

class QWidget;
class TControl;

// The widget that shows a control, for code that works with Qt directly:
// the tests drive the program through Qt's events.
QWidget* QtWidget(const TControl* control);

class TQtBackend : public TBackend {
public:
    TQtBackend();
    ~TQtBackend() override;

    void Initialize(int& argc, char** argv, bool headless) override;
    int Run() override;
    void Terminate() override;
    void ShowError(const std::string& message) override;
    TRect ScreenArea() const override;
    std::vector<std::string> PreferredLanguages() const override;
    void LanguageChosen(const TLanguage& language) override;
    // A high-contrast theme colours the buttons and the window's furniture
    // through the application's palette; the normal theme leaves Qt's.
    void ThemeChosen(const TTheme& theme) override;
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel& panel) override;
    std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button) override;
    std::unique_ptr<TImagePeer> CreateImagePeer(TImage& image) override;
    std::unique_ptr<TRangedPeer> CreateTrackBarPeer(TTrackBar& trackBar) override;
    std::unique_ptr<TRangedPeer> CreateScrollBarPeer(TScrollBar& scrollBar) override;
    std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) override;
    TFileService& Files() override;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};
