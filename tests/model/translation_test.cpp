// Which language the program speaks, from the tags a system or a page gives,
// and reading a compiled catalogue: its texts, and nothing from a broken one.
#include "font_faces.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The code of the language a tag names, or "" for none.
std::string CodeOfTag(const std::string& tag) {
    const TLanguage* language = LanguageOfTag(tag);
    return language ? language->code : "";
}

TEST(Language, TagsNameTheLanguagesTheProgramSpeaks) {
    struct Case {
        const char* tag;
        const char* code;  // "" for none
    } cases[] = {
        {"ja", "ja"},    {"ja-JP", "ja"},  {"ja_JP.UTF-8", "ja"}, {"en", "en"},      {"en-US", "en"},
        {"en_GB.UTF-8@euro", "en"},        {"EN", "en"},          {"En-gb", "en"},   {"en@quot", "en"},
        {"fr-FR", ""},   {"C", ""},        {"C.UTF-8", ""},       {"POSIX", ""},     {"", ""},
        {"eng", ""},     {"jav", ""},      {"-en", ""},           {"en.UTF-8", "en"}, {"e", ""},
        {"pt", "pt"},    {"pt-BR", "pt"},  {"pt_BR.UTF-8", "pt"}, {"pt-PT", "pt"},   {"por", ""},
        {"fil", "fil"},  {"fil-PH", "fil"}, {"fil_PH.UTF-8", "fil"}, {"tl", "fil"}, {"tl_PH.UTF-8", "fil"},
        {"fi", ""},      {"f", ""},        {"es", "es"},          {"es-419", "es"},  {"es_MX.UTF-8", "es"},
        {"es-ES", "es"}, {"ES-pe", "es"},  {"est", ""},
        // Simplified Chinese answers to the mainland's and Singapore's tags,
        // to the script's, and to "zh" alone; the traditional characters of
        // Taiwan, Hong Kong and Macao are another writing, not taken for it.
        {"zh", "zh"},    {"zh-CN", "zh"},  {"zh_CN.UTF-8", "zh"}, {"zh-Hans", "zh"}, {"zh-Hans-CN", "zh"},
        {"ZH-hans-sg", "zh"},              {"zh_SG.GB2312", "zh"}, {"zh-TW", ""},     {"zh_TW.UTF-8", ""},
        {"zh-Hant", ""}, {"zh-Hant-TW", ""}, {"zh-HK", ""},        {"zh_MO", ""},     {"zh-Hant-CN", ""},
        {"zho", ""},     {"vi", "vi"},     {"vi-VN", "vi"},       {"vi_VN.UTF-8", "vi"}, {"vie", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeOfTag(c.tag), c.code) << c.tag;
}

TEST(Language, TheFirstPreferredLanguageSpokenWinsAndTheSourceLanguageIsTheDefault) {
    EXPECT_EQ(SourceLanguage().code, "ja");
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    } cases[] = {
        {{}, "ja"},
        {{"C.UTF-8"}, "ja"},
        {{"de-DE", "fr"}, "ja"},
        {{"en-GB", "ja"}, "en"},
        {{"fr", "en", "ja"}, "en"},
        {{"ja-JP", "en-US"}, "ja"},
        {{"", "POSIX", "en_US.UTF-8"}, "en"},
        {{"pt-BR", "en", "ja"}, "pt"},
        {{"de-DE", "es-419", "pt-BR"}, "es"},
        {{"tl", "es"}, "fil"},
        {{"zh-TW", "zh", "ja"}, "zh"},
        {{"zh-HK", "en"}, "en"},
        {{"vi-VN", "en"}, "vi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.preferred).code, c.chosen) << ::testing::PrintToString(c.preferred);
}

// Every row is whole and answers to its own code, and no tag of one row is
// taken by another: otherwise a language could not be chosen at all.
TEST(Language, EveryRowIsWholeAndChosenByItsOwnCodeAndTags) {
    const std::span<const TLanguage> languages = Languages();
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(&languages.front(), &SourceLanguage());
    for (const TLanguage& language : languages) {
        SCOPED_TRACE(language.code);
        EXPECT_EQ(FindLanguage(language.code), &language);
        EXPECT_EQ(LanguageOfTag(language.code), &language);
        EXPECT_FALSE(language.tags.empty());
        for (const std::string& tag : language.tags) EXPECT_EQ(LanguageOfTag(tag), &language) << tag;
        for (const std::string& tag : language.exactTags) EXPECT_EQ(LanguageOfTag(tag), &language) << tag;
        EXPECT_FALSE(language.ownName.empty());
        EXPECT_FALSE(language.englishName.empty());
        EXPECT_TRUE(language.decimalMark == "." || language.decimalMark == ",") << language.decimalMark;
        EXPECT_TRUE(language.sentenceJoin.empty() || language.sentenceJoin == " ");
        EXPECT_EQ(LanguageOfTag(language.locale), &language) << language.locale;
        EXPECT_NE(language.windowsLanguageId, 0u);
        EXPECT_FALSE(language.debianFontPackages.empty());
        // Every face that a form names has its stand-ins in every language.
        for (const TFaceSubstitute& named : SourceLanguage().faces) {
            const auto found = std::find_if(language.faces.begin(), language.faces.end(),
                                            [&](const TFaceSubstitute& f) { return f.named == named.named; });
            ASSERT_NE(found, language.faces.end()) << named.named;
            EXPECT_FALSE(found->faces.empty()) << named.named;
        }
    }
    EXPECT_EQ(FindLanguage("EN"), nullptr) << "a code is written as the table writes it";
    EXPECT_EQ(FindLanguage("en-US"), nullptr);
}

// A catalogue in the .mo layout, made by hand: the header (kept under the
// empty text, as msgfmt keeps it) and two texts, one with a context, sorted
// by their bytes as the layout requires; in either byte order, as msgfmt
// writes it on a machine of that order.
std::vector<unsigned char> SmallCatalogue(bool bigEndian = false) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "Project-Id-Version: test\nContent-Type: text/plain; charset=UTF-8\n"},
        {std::string("page title") + '\x04' + "終了", "Ended"},
        {"終了", "Quit"},
    };
    std::vector<unsigned char> b;
    const auto word = [&b, bigEndian](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * (bigEndian ? 3 - i : i))));
    };
    const uint32_t n = static_cast<uint32_t>(entries.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t text = translations + 8 * n;
    word(0x950412deu);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    for (int table = 0; table < 2; ++table)
        for (const auto& [original, translated] : entries) {
            const std::string& s = table == 0 ? original : translated;
            word(static_cast<uint32_t>(s.size()));
            word(text);
            text += static_cast<uint32_t>(s.size()) + 1;
            strings += s;
            strings += '\0';
        }
    b.insert(b.end(), strings.begin(), strings.end());
    return b;
}

class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetLanguage(SourceLanguage());
        SetCatalogue(English(), {});
    }
    static const TLanguage& English() { return *FindLanguage("en"); }
};

TEST_F(TranslationTest, TextsAreTranslatedInTheirLanguageOnlyAndByContext) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian catalogue" : "little-endian catalogue");
        const std::vector<unsigned char> mo = SmallCatalogue(bigEndian);
        SetCatalogue(English(), mo);
        EXPECT_EQ(CatalogueSize(English()), 2u) << "the header is no text";
        EXPECT_EQ(CatalogueSize(SourceLanguage()), 0u);
        SetLanguage(SourceLanguage());
        EXPECT_EQ(Translate("終了"), "終了") << "Japanese shows the text as written";
        EXPECT_EQ(TranslateIn(English(), {}, "終了"), "Quit");
        EXPECT_EQ(TranslateIn(SourceLanguage(), {}, "終了"), "終了");
        SetLanguage(English());
        EXPECT_EQ(&CurrentLanguage(), &English());
        EXPECT_EQ(Translate("終了"), "Quit");
        EXPECT_EQ(Translate("page title", "終了"), "Ended");
        EXPECT_EQ(Translate("次へ"), "次へ") << "a text the catalogue lacks is shown as written";
        EXPECT_EQ(Translate("other", "終了"), "終了");
        EXPECT_EQ(Translate(""), "") << "an empty caption stays empty, not the catalogue's header";
    }
}

// A catalogue cut short, or with offsets beyond its end, gives no
// translations, and reading it never reaches outside its bytes (the
// sanitizer build runs this).
TEST_F(TranslationTest, ABrokenCatalogueGivesNoTranslations) {
    const std::vector<unsigned char> whole = SmallCatalogue();
    SetLanguage(English());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        SetCatalogue(English(), cut);
        const std::string quit = Translate("終了");
        EXPECT_TRUE(quit == "終了" || quit == "Quit") << size;
    }
    std::vector<unsigned char> wrongOffset = whole;
    // The offset of the second original (after the header), far beyond the end.
    wrongOffset[28 + 8 + 4] = 0xff;
    wrongOffset[28 + 8 + 5] = 0xff;
    SetCatalogue(English(), wrongOffset);
    EXPECT_EQ(Translate("page title", "終了"), "終了");
    std::vector<unsigned char> wrongMagic = whole;
    wrongMagic[0] ^= 1;
    SetCatalogue(English(), wrongMagic);
    EXPECT_EQ(Translate("終了"), "終了");
}

TEST(FillIn, ValuesTakeTheirPlacesInAnyOrder) {
    EXPECT_EQ(FillIn("Step %1 / %2", {"3", "12"}), "Step 3 / 12");
    EXPECT_EQ(FillIn("%2 of %1", {"12", "3"}), "3 of 12");
    EXPECT_EQ(FillIn("100% and %3", {"a"}), "100% and %3") << "what has no value stays";
}

}  // namespace
