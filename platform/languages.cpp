#include "languages.h"

#include <algorithm>
#include <cctype>

namespace {

// The faces of Japanese texts, which the English texts share: proportional
// gothic, proportional mincho and fixed-pitch gothic.
std::vector<TFaceSubstitute> JapaneseFaces() {
    return {
        {"ＭＳ Ｐゴシック", {"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic", "Meiryo", "IPAPGothic"}, gfSansSerif},
        {"ＭＳ Ｐ明朝", {"ＭＳ Ｐ明朝", "MS PMincho", "Yu Mincho", "IPAPMincho"}, gfSerif},
        {"ＭＳ ゴシック", {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"}, gfMonospace},
    };
}

// The table of languages, made on first use. Adding a language is a row
// here and its catalogue, po/<code>.po. The build reads this file too
// (cmake/languages.cmake): each row's code, Windows language id and font
// packages, written as below, one field a line.
const std::vector<TLanguage>& Table() {
    static const std::vector<TLanguage> rows{
        {
            .code = "ja",
            .tags = {"ja"},
            .ownName = "日本語",
            .englishName = "Japanese",
            .sentenceJoin = "",
            .decimalMark = ".",
            .digits = dfFullWidth,
            .locale = "ja_JP",
            .windowsLanguageId = 0x0411,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
        {
            .code = "en",
            .tags = {"en"},
            .ownName = "English",
            .englishName = "English",
            .sentenceJoin = " ",
            .decimalMark = ".",
            .locale = "en_US",
            .windowsLanguageId = 0x0409,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
    };
    return rows;
}

// A tag as compared: lower case, '_' as '-', without its encoding
// (".UTF-8") or modifier ("@euro").
std::string Normalized(std::string_view tag) {
    tag = tag.substr(0, std::min(tag.find_first_of(".@"), tag.size()));
    std::string out;
    for (const char c : tag) out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::span<const TLanguage> Languages() { return Table(); }

const TLanguage& SourceLanguage() { return Table().front(); }

const TLanguage* FindLanguage(std::string_view code) {
    for (const TLanguage& language : Table())
        if (language.code == code) return &language;
    return nullptr;
}

const TLanguage* LanguageOfTag(std::string_view tag) {
    const std::string asked = Normalized(tag);
    const TLanguage* found = nullptr;
    std::size_t longest = 0;
    for (const TLanguage& language : Table())
        for (const std::string& own : language.tags) {
            const std::string answers = Normalized(own);
            const bool match = !answers.empty() && (asked == answers || (asked.starts_with(answers) && asked[answers.size()] == '-'));
            if (match && answers.size() > longest) {
                found = &language;
                longest = answers.size();
            }
        }
    return found;
}

const TLanguage& ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred)
        if (const TLanguage* language = LanguageOfTag(tag)) return *language;
    return SourceLanguage();
}
