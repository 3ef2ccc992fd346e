#pragma once
// The application object: it starts the window-system connection, holds
// the main form, runs the message loop and shows the error box in which the
// dispatcher (dispatch.h) shows the program's errors. What it runs on is the
// backend's (backend.h), set before it is made.

#include "dispatch.h"

#include <functional>
#include <string>

class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Starts the backend: its window-system connection, its faces and the
    // canvas's text. Without a window no display is needed: the forms can
    // still be laid out and drawn, but not shown.
    enum class TDisplay { Window, None };
    void Initialize(TDisplay display = TDisplay::Window);

    // Creates a form; the first one becomes the main form.
    template <class T>
    void CreateForm(T*& reference) {
        T* form = new T();
        reference = form;
        AddForm(form);
    }

    // Shows the main form and runs the message loop until it is closed.
    int Run();
    void Terminate();

    TForm* MainForm() const { return mainForm_; }

    // Replaces the standard error box, e.g. with a recorder in tests.
    void SetErrorDisplay(std::function<void(const std::string&)> display);
    void ShowError(const std::string& message);

private:
    void AddForm(TForm* form);

    int& argc_;
    char** argv_;
    bool initialized_ = false;
    TForm* mainForm_ = nullptr;
    std::function<void(const std::string&)> errorDisplay_;
};

// The one application object, or null before it exists.
TApplication* Application();
