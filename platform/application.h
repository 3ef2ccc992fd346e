#pragma once
// The application object: it starts the window-system connection, holds
// the forms, runs the message loop and shows the error box in which the
// dispatcher (dispatch.h) shows the program's errors. What it runs on is the
// backend's (backend.h), set before it is made.
//
// The program ends when the main form's window closes, on every backend.
// A form that opens another in its place hands it the main form first, so
// that closing itself leaves the program running in the other.

#include "dispatch.h"
#include "form.h"

#include <functional>
#include <string>
#include <vector>

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Starts the backend: its window-system connection, its faces and the
    // canvas's text. Without a window no display is needed: the forms can
    // still be laid out and drawn, but not shown.
    enum class TDisplay { Window, None };
    void Initialize(TDisplay display = TDisplay::Window);

    // Creates a form, which the application owns until it ends (or the
    // form is deleted sooner); the first one becomes the main form.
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
    // Makes one of its forms the main form, whose closing ends the program.
    void SetMainForm(TForm* form);

    // Replaces the standard error box, e.g. with a recorder in tests.
    void SetErrorDisplay(std::function<void(const std::string&)> display);
    void ShowError(const std::string& message);

private:
    void AddForm(TForm* form);
    void FormClosed(TForm& form);
    void FormDestroyed(TForm& form);

    int& argc_;
    char** argv_;
    bool initialized_ = false;
    std::vector<TForm*> forms_;  // owned, in the order made
    TForm* mainForm_ = nullptr;
    std::function<void(const std::string&)> errorDisplay_;
};

// The one application object, or null before it exists.
TApplication* Application();
