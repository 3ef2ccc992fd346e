#pragma once
// The language the lesson speaks, chosen once at start.

#include "translation.h"

#include <optional>

// Takes the lesson's English texts (compiled from po/en.po into the program)
// and chooses the language: the one asked for (the command line, the page's
// address), else the first of the system's preferred languages that the
// lesson speaks, else Japanese. The backend is told. Returns the choice.
// Call after the backend is set and before the first form is made.
TLanguage UseLessonLanguage(std::optional<TLanguage> asked);
