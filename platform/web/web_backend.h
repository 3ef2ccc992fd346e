#pragma once
// The WebAssembly backend: the forms and controls as elements of the page
// (panels as text, buttons as <button>s, pictures as a <canvas>), the page's
// keys and mouse reported to the component model, the canvas's text drawn by
// the browser and made crisp, and errors in a modal dialog.

#include "backend.h"

class TWebBackend : public TBackend {
public:
    void Initialize(int& argc, char** argv, bool headless) override;
    // The browser runs the event loop: this only returns.
    int Run() override;
    void Terminate() override;
    void ShowError(const std::string& message) override;
    TRect ScreenArea() const override;
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerKind kind, TControl& control) override;
};
