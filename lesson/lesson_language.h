#pragma once
// The language the lesson speaks, chosen once at start.

#include "translation.h"

#include <span>
#include <string_view>

// A language's texts as the program carries them: po/<code>.po compiled at
// build time (the bytes of a .mo file).
struct TCompiledCatalogue {
    std::string_view code;
    const unsigned char* bytes;
    std::size_t size;
};

// Every catalogue the build compiled, one per po/*.po.
std::span<const TCompiledCatalogue> CompiledCatalogues();

// Hands every language its catalogue and chooses the language: the one
// asked for (the command line, the page's address) when not null, else the
// first of the system's preferred languages that the lesson speaks, else
// the source language. The backend is told. Returns the choice. Call after
// the backend is set and before the first form is made.
const TLanguage& UseLessonLanguage(const TLanguage* asked);
