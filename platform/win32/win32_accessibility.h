#pragma once
// What assistive technology (Narrator, NVDA) is told of the peers' windows.
// Internal to the Win32 backend.

#include "control.h"

#include <windows.h>

#include <string>

// Tells assistive technology a window's name (with `description` null) or
// its description; a change is announced.
void SetAccessibleText(HWND window, const std::string& name, const std::string* description);
// Tells assistive technology a slider's value in words, in place of its
// number (empty gives the number back); a change is announced.
void SetAccessibleValue(HWND window, const std::string& value);
// Whether a piece of text is a live region, read out when it changes (the
// default), or is read only where the reader comes to it; told before or
// after its role.
void SetLiveText(HWND window, bool live);
// Tells assistive technology what the window is: a pane, a piece of text
// (which becomes a live region) or a graphic.
void SetAccessibleRole(HWND window, TAccessibleRole role);
