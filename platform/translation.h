#pragma once
// The language the program speaks, and its texts in it. Every text is
// written in the program in the source language, Japanese (languages.h);
// each other language's catalogue, compiled from its translation file (a
// gettext .mo file, read here without any library), gives each text in that
// language. A text the catalogue lacks is shown as written.

#include "languages.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The language texts are shown in from now on; the source language until
// one is set.
void SetLanguage(const TLanguage& language);
const TLanguage& CurrentLanguage();

// The compiled catalogue of a language's texts (the bytes of a .mo file;
// they must outlive their use), in place of any it had. A catalogue that
// cannot be read gives no translations; an empty one takes it away.
void SetCatalogue(const TLanguage& language, std::span<const unsigned char> mo);
// How many texts a language's catalogue translates: none for the source
// language and for a language without a catalogue.
std::size_t CatalogueSize(const TLanguage& language);

// The text in the present language. `context` tells apart one Japanese
// text that is said differently in two places.
std::string Translate(std::string_view text);
std::string Translate(std::string_view context, std::string_view text);

// The text with %1, %2, ... replaced by the values in order, so that a
// translation may place them where its language puts them.
std::string FillIn(std::string_view text, const std::vector<std::string>& values);

// The text in the given language, whatever the present one; as written
// when its catalogue lacks it.
std::string TranslateIn(const TLanguage& language, std::string_view context, std::string_view text);

