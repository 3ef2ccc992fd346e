// Which language the program speaks, from the tags a system or a page gives,
// and reading a compiled catalogue: its texts, and nothing from a broken one.
#include "translation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(Language, TagsNameTheLanguagesTheProgramSpeaks) {
    struct Case {
        const char* tag;
        std::optional<TLanguage> language;
    } cases[] = {
        {"ja", TLanguage::Japanese},     {"ja-JP", TLanguage::Japanese}, {"ja_JP.UTF-8", TLanguage::Japanese},
        {"en", TLanguage::English},      {"en-US", TLanguage::English},  {"en_GB.UTF-8@euro", TLanguage::English},
        {"EN", TLanguage::English},      {"fr-FR", std::nullopt},        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},       {"POSIX", std::nullopt},        {"", std::nullopt},
        {"eng", std::nullopt},           {"jav", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfTag(c.tag), c.language) << c.tag;
}

TEST(Language, TheFirstPreferredLanguageSpokenWinsAndJapaneseIsTheDefault) {
    struct Case {
        std::vector<std::string> preferred;
        TLanguage chosen;
    } cases[] = {
        {{}, TLanguage::Japanese},
        {{"C.UTF-8"}, TLanguage::Japanese},
        {{"de-DE", "fr"}, TLanguage::Japanese},
        {{"en-GB", "ja"}, TLanguage::English},
        {{"fr", "en", "ja"}, TLanguage::English},
        {{"ja-JP", "en-US"}, TLanguage::Japanese},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseLanguage(c.preferred), c.chosen) << ::testing::PrintToString(c.preferred);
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
        SetLanguage(TLanguage::Japanese);
        SetEnglishCatalogue({});
    }
};

TEST_F(TranslationTest, TextsAreTranslatedInEnglishOnlyAndByContext) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian catalogue" : "little-endian catalogue");
        const std::vector<unsigned char> mo = SmallCatalogue(bigEndian);
        SetEnglishCatalogue(mo);
        SetLanguage(TLanguage::Japanese);
        EXPECT_EQ(Translate("終了"), "終了") << "Japanese shows the text as written";
        EXPECT_EQ(English("終了"), "Quit");
        SetLanguage(TLanguage::English);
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
    SetLanguage(TLanguage::English);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        SetEnglishCatalogue(cut);
        const std::string quit = Translate("終了");
        EXPECT_TRUE(quit == "終了" || quit == "Quit") << size;
    }
    std::vector<unsigned char> wrongOffset = whole;
    // The offset of the second original (after the header), far beyond the end.
    wrongOffset[28 + 8 + 4] = 0xff;
    wrongOffset[28 + 8 + 5] = 0xff;
    SetEnglishCatalogue(wrongOffset);
    EXPECT_EQ(Translate("page title", "終了"), "終了");
    std::vector<unsigned char> wrongMagic = whole;
    wrongMagic[0] ^= 1;
    SetEnglishCatalogue(wrongMagic);
    EXPECT_EQ(Translate("終了"), "終了");
}

TEST(FillIn, ValuesTakeTheirPlacesInAnyOrder) {
    EXPECT_EQ(FillIn("Step %1 / %2", {"3", "12"}), "Step 3 / 12");
    EXPECT_EQ(FillIn("%2 of %1", {"12", "3"}), "3 of 12");
    EXPECT_EQ(FillIn("100% and %3", {"a"}), "100% and %3") << "what has no value stays";
}

}  // namespace
