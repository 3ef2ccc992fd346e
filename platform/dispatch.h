#pragma once
// The dispatcher. Every handler that starts from the window system runs
// through Dispatch, which catches the program's errors and shows their
// message in the error box; no exception crosses the event loop. It knows
// no form and no control: the application gives it its error box.

#include <functional>
#include <string>

// Runs a handler; a raised error is shown and the program goes on.
void Dispatch(const std::function<void()>& handler);

// Runs `action` once the handler that is running now, and every handler it
// runs, has ended; at once when no handler is running. Work that follows
// many changes (a layout after several captions) is done once this way.
void AfterEvent(std::function<void()> action);

// Where Dispatch shows an error's message: the application's error box
// while the application exists, the standard error stream before and after.
void SetErrorBox(std::function<void(const std::string&)> show);
