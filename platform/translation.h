#pragma once
// The language the program speaks, and its texts in it. Every text is
// written in the program in Japanese, the default language; a catalogue
// compiled from the program's translation file (a gettext .mo file, read
// here without any library) gives each text its English. A text the
// catalogue lacks is shown as written.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TLanguage { Japanese, English };

// The language a tag names: "ja", "en", "en-US", "en_GB.UTF-8", "EN"; none
// for another language, "C", "POSIX" or an empty tag.
std::optional<TLanguage> LanguageOfTag(std::string_view tag);

// The short name of a language, as tags and the command line write it.
const char* LanguageCode(TLanguage language);

// The first of the preferred tags, in order, that names a language of the
// program; Japanese when none does.
TLanguage ChooseLanguage(const std::vector<std::string>& preferred);

// The language texts are shown in from now on, and the compiled catalogue
// of English texts (the bytes of a .mo file; they must outlive their use).
// A catalogue that cannot be read gives no translations.
void SetLanguage(TLanguage language);
TLanguage CurrentLanguage();
void SetEnglishCatalogue(std::span<const unsigned char> mo);

// The text in the present language. `context` tells apart one Japanese
// text that is said differently in two places.
std::string Translate(std::string_view text);
std::string Translate(std::string_view context, std::string_view text);

// The text with %1, %2, ... replaced by the values in order, so that a
// translation may place them where its language puts them.
std::string FillIn(std::string_view text, const std::vector<std::string>& values);

// The text in English, whatever the present language; as written when the
// catalogue lacks it.
std::string English(std::string_view text);
