#pragma once
// The application object. Every handler that starts from the window system
// runs through Dispatch, which catches the program's errors and shows their
// message in the standard error box; no exception crosses the event loop.
// What it runs on is the backend's (backend.h), set before it is made.

#include <functional>
#include <string>

class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Creates the window-system connection and registers the font faces.
    // Without a window no display is needed: the forms can still be laid
    // out and drawn, but not shown.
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

// Runs a handler; a raised error is shown and the program goes on.
void Dispatch(const std::function<void()>& handler);

// Runs `action` once the handler that is running now, and every handler it
// runs, has ended; at once when no handler is running. Work that follows
// many changes (a layout after several captions) is done once this way.
void AfterEvent(std::function<void()> action);
