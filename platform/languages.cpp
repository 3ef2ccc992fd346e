#include "languages.h"

#include <algorithm>
#include <cctype>

namespace {

// The faces of Japanese texts, which the texts of the languages written in
// Latin letters share (the faces hold every letter of their catalogues):
// proportional gothic, proportional mincho and fixed-pitch gothic.
std::vector<TFaceSubstitute> JapaneseFaces() {
    return {
        {"ＭＳ Ｐゴシック", {"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic", "Meiryo", "IPAPGothic"}, gfSansSerif},
        {"ＭＳ Ｐ明朝", {"ＭＳ Ｐ明朝", "MS PMincho", "Yu Mincho", "IPAPMincho"}, gfSerif},
        {"ＭＳ ゴシック", {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"}, gfMonospace},
    };
}

// The faces of Simplified Chinese: Windows' own, those of iPadOS and of
// ChromeOS, then Debian's fonts-wqy-microhei. None of them is a Japanese
// face, whose glyphs of the characters that Chinese and Japanese share take
// the Japanese forms; and the buttons are set in a gothic face, as Chinese
// programs set them.
std::vector<TFaceSubstitute> ChineseFaces() {
    const std::vector<std::string> gothic{"Microsoft YaHei", "PingFang SC", "Noto Sans CJK SC", "Noto Sans SC",
                                          "WenQuanYi Micro Hei"};
    return {
        {"ＭＳ Ｐゴシック", gothic, gfSansSerif},
        {"ＭＳ Ｐ明朝", {"SimSun", "Songti SC", "Noto Serif CJK SC", "Noto Serif SC", "WenQuanYi Micro Hei"}, gfSerif},
        {"ＭＳ ゴシック", gothic, gfSansSerif},
    };
}

// The faces of Vietnamese, which hold its letters with two marks (ệ, ở,
// ữ): Windows' own, those of ChromeOS and iPadOS, then Debian's
// fonts-dejavu-core. The Japanese faces hold none of them.
std::vector<TFaceSubstitute> VietnameseFaces() {
    const std::vector<std::string> sans{"Segoe UI", "Arial", "Roboto", "Noto Sans", "Helvetica Neue", "DejaVu Sans"};
    return {
        {"ＭＳ Ｐゴシック", sans, gfSansSerif},
        {"ＭＳ Ｐ明朝", {"Times New Roman", "Noto Serif", "DejaVu Serif"}, gfSerif},
        {"ＭＳ ゴシック", sans, gfSansSerif},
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
            .exactTags = {},
            .ownName = "日本語",
            .englishName = "Japanese",
            .sentenceJoin = "",
            .decimalMark = ".",
            .digits = dfFullWidth,
            .locale = "ja_JP",
            .windowsLanguageId = 0x0411,
            .windowsCodePage = 932,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
        {
            .code = "en",
            .tags = {"en"},
            .exactTags = {},
            .ownName = "English",
            .englishName = "English",
            .sentenceJoin = " ",
            .decimalMark = ".",
            .locale = "en_US",
            .windowsLanguageId = 0x0409,
            .windowsCodePage = 1252,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
        {
            .code = "pt",
            .tags = {"pt-BR", "pt"},
            .exactTags = {},
            .ownName = "Português (Brasil)",
            .englishName = "Brazilian Portuguese",
            .sentenceJoin = " ",
            .decimalMark = ",",
            .locale = "pt_BR",
            .windowsLanguageId = 0x0416,
            .windowsCodePage = 1252,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
        {
            .code = "zh",
            .tags = {"zh-CN", "zh-Hans", "zh-SG"},
            .exactTags = {"zh"},
            .ownName = "简体中文",
            .englishName = "Simplified Chinese",
            .sentenceJoin = "",
            .decimalMark = ".",
            .locale = "zh_CN",
            .windowsLanguageId = 0x0804,
            .windowsCodePage = 936,
            .faces = ChineseFaces(),
            .debianFontPackages = "fonts-wqy-microhei",
        },
        {
            .code = "fil",
            .tags = {"fil", "tl"},
            .exactTags = {},
            .ownName = "Filipino",
            .englishName = "Filipino",
            .sentenceJoin = " ",
            .decimalMark = ".",
            .locale = "fil_PH",
            .windowsLanguageId = 0x0464,
            .windowsCodePage = 1252,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
        {
            .code = "es",
            .tags = {"es"},
            .exactTags = {},
            .ownName = "Español",
            .englishName = "Spanish",
            .sentenceJoin = " ",
            .decimalMark = ",",
            .locale = "es_MX",
            .windowsLanguageId = 0x080A,
            .windowsCodePage = 1252,
            .faces = JapaneseFaces(),
            .debianFontPackages = "fonts-ipafont-gothic fonts-ipafont-mincho",
        },
        {
            .code = "vi",
            .tags = {"vi"},
            .exactTags = {},
            .ownName = "Tiếng Việt",
            .englishName = "Vietnamese",
            .sentenceJoin = " ",
            .decimalMark = ",",
            .locale = "vi_VN",
            .windowsLanguageId = 0x042A,
            .windowsCodePage = 1258,
            .faces = VietnameseFaces(),
            .debianFontPackages = "fonts-dejavu-core",
        },
    };
    return rows;
}

enum class TTagMatch { AndLongerTags, Exactly };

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
    const auto consider = [&](const TLanguage& language, const std::string& own, TTagMatch how) {
        const std::string answers = Normalized(own);
        const bool longer = how == TTagMatch::AndLongerTags && asked.starts_with(answers) && asked[answers.size()] == '-';
        const bool match = !answers.empty() && (asked == answers || longer);
        if (match && answers.size() > longest) {
            found = &language;
            longest = answers.size();
        }
    };
    for (const TLanguage& language : Table()) {
        for (const std::string& own : language.tags) consider(language, own, TTagMatch::AndLongerTags);
        for (const std::string& own : language.exactTags) consider(language, own, TTagMatch::Exactly);
    }
    return found;
}

const TLanguage& ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred)
        if (const TLanguage* language = LanguageOfTag(tag)) return *language;
    return SourceLanguage();
}
