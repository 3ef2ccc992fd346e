// The catalogues the program carries against the table of languages: every
// language but the source language has one, every catalogue has its row,
// and each gives its language's texts, so that the two cannot drift apart.
#include "lesson_language.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Catalogues, EveryLanguageButTheSourceHasItsCatalogueAndEveryCatalogueItsRow) {
    UseLessonLanguage(&SourceLanguage());
    std::set<std::string> compiled;
    for (const TCompiledCatalogue& catalogue : CompiledCatalogues()) {
        const std::string code(catalogue.code);
        EXPECT_TRUE(compiled.insert(code).second) << "twice: " << code;
        EXPECT_NE(FindLanguage(code), nullptr) << "po/" << code << ".po has no row in the table of languages";
        EXPECT_NE(code, SourceLanguage().code) << "the source language's texts are as written";
    }
    for (const TLanguage& language : Languages()) {
        SCOPED_TRACE(language.code);
        if (language == SourceLanguage()) {
            EXPECT_EQ(CatalogueSize(language), 0u);
            continue;
        }
        EXPECT_TRUE(compiled.contains(language.code)) << "no catalogue po/" << language.code << ".po";
        EXPECT_GT(CatalogueSize(language), 0u) << "an empty or unreadable catalogue";
        // Its texts are its own: the lesson's buttons are translated.
        for (const char* text : {"次へ", "「Kelvaro」プログラムのための予備知識"})
            EXPECT_NE(TranslateIn(language, {}, text), text) << text;
    }
}

}  // namespace
