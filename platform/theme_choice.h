#pragma once
// How the theme is chosen, once for every backend: from --contrast or
// ?contrast= where either was given, otherwise from what the backend
// reports of its system (Windows' high-contrast setting, the browser's
// forced colours or contrast preference), followed while the program runs.

#include "theme.h"

#include <optional>

// What the command line or the page's address asked for; none to follow
// the system. Chooses the theme again once the application has chosen it
// first (TApplication::Initialize), when the backend can report.
void SetContrastAsked(std::optional<TContrast> contrast);

// Chooses the theme from what was asked and what the backend reports, and
// shows a new one through the backend and in every form.
void ChooseTheme();

// What a backend calls when its system's setting may have changed: the
// theme is chosen again through the dispatcher, as every handler call that
// starts from the system.
void SystemThemeChanged();
