/*
 * Gives each compiled catalogue to the language its code names before choosing, so the language
 * set already has its texts; a catalogue whose code matches no language is skipped.
 */
#include "lesson_language.h"

#include "backend.h"

const TLanguage& UseLessonLanguage(const TLanguage* asked) {
    // A catalogue without a row would stop the build (cmake/languages.cmake).
    for (const TCompiledCatalogue& catalogue : CompiledCatalogues())
        if (const TLanguage* language = FindLanguage(catalogue.code))
            SetCatalogue(*language, std::span<const unsigned char>(catalogue.bytes, catalogue.size));
    const TLanguage& language = asked ? *asked : ChooseLanguage(Backend().PreferredLanguages());
    SetLanguage(language);
    Backend().LanguageChosen(language);
    return language;
}
