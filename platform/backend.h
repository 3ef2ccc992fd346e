#pragma once
// The seam between the component model and what it runs on. A backend makes
// the native peers of forms and controls, runs the event loop, shows the
// error box and measures the screen; the canvas's text comes through its
// TTextRasterizer. One backend is in use at a time, set before the first
// control is made.

#include "peer.h"

#include <memory>
#include <string>

class TForm;
class TControl;

enum class TPeerKind { Panel, Button, Image, TrackBar, ScrollBar };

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

    virtual std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<TControlPeer> CreatePeer(TPeerKind kind, TControl& control) = 0;
};

TBackend& Backend();
void SetBackend(TBackend* backend);
