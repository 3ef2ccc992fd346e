/*
 * Hands the compiled-in English catalogue to the translations, then fixes the language for them
 * and the backend.
 */
#include "lesson_language.h"

#include "backend.h"

#include <cstddef>
#include <span>

namespace english_catalogue_data {
extern const unsigned char kBytes[];
extern const std::size_t kSize;
}  // namespace english_catalogue_data

TLanguage UseLessonLanguage(std::optional<TLanguage> asked) {
    SetEnglishCatalogue(std::span<const unsigned char>(english_catalogue_data::kBytes, english_catalogue_data::kSize));
    // An explicit choice skips the query for the system's preferences.
    const TLanguage language = asked ? *asked : ChooseLanguage(Backend().PreferredLanguages());
    SetLanguage(language);
    Backend().LanguageChosen(language);
    return language;
}
