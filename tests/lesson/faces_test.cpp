// Every text of every language, set in the face that each build picks for
// it on Linux, asked whether that face holds each of its characters: the
// desktop's face through Qt, as the panels and buttons get it, and the
// page's through fontconfig, matching the CSS family list as Chromium does
// (the first family installed under its own name, else the generic
// family). A character that the face lacks is drawn from whatever face
// fontconfig finds, in another design (for Chinese, maybe in its Japanese
// form), or as a box.
#include "font_faces.h"
#include "lesson_language.h"
#include "lesson_steps.h"
#include "qt_convert.h"
#include "translation.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A catalogue's texts, original to translation, as its .mo bytes hold them
// (translation.h); a context's text without its context. msgfmt wrote them
// on this machine, in its byte order.
std::map<std::string, std::string> CatalogueTexts(const TCompiledCatalogue& catalogue) {
    const auto word = [&](std::size_t at) {
        uint32_t value;
        std::memcpy(&value, catalogue.bytes + at, sizeof value);
        return value;
    };
    const auto text = [&](uint32_t table, uint32_t i) {
        return std::string(reinterpret_cast<const char*>(catalogue.bytes) + word(table + 8 * i + 4), word(table + 8 * i));
    };
    std::map<std::string, std::string> texts;
    if (catalogue.size < 28 || word(0) != 0x950412deu) return texts;
    for (uint32_t i = 0; i < word(8); ++i) {
        std::string original = text(word(12), i);
        if (original.empty()) continue;  // the header
        if (const std::size_t context = original.find('\x04'); context != std::string::npos) original.erase(0, context + 1);
        texts[original] = text(word(16), i);
    }
    return texts;
}

// What only screen readers get, which no build draws: the figure's titles
// and descriptions (the page keeps them in a block that is not seen). The
// English ones write ≥ and ≤, which the Japanese faces lack.
bool OnlyHeard(const std::string& original) {
    return std::any_of(std::begin(TLessonScript::kScenes), std::end(TLessonScript::kScenes), [&](const TScene& s) {
        return original == s.FigureTitle || original == s.FigureDescription;
    });
}

// Every text a language draws: its catalogue's, or for the source language
// the Japanese texts that every catalogue translates.
std::set<std::string> DrawnTexts(const TLanguage& language) {
    std::set<std::string> drawn;
    for (const TCompiledCatalogue& catalogue : CompiledCatalogues()) {
        const bool own = catalogue.code == language.code;
        if (!own && language != SourceLanguage()) continue;
        for (const auto& [original, translated] : CatalogueTexts(catalogue))
            if (!OnlyHeard(original)) drawn.insert(own ? translated : original);
    }
    return drawn;
}

// The characters of the texts that `holds` says a face lacks, each with the
// first text it is met in; empty where it holds them all.
template <typename Holds>
std::string Missing(const std::set<std::string>& texts, Holds holds) {
    std::map<char32_t, std::string> missing;
    for (const std::string& text : texts)
        for (const char32_t c : QString::fromStdString(text).toUcs4())
            if (c >= 0x20 && !holds(c)) missing.emplace(c, text);
    std::string report;
    for (const auto& [c, text] : missing)
        report += "\n  " + QString::fromUcs4(&c, 1).toStdString() + " (U+" +
                  QString::number(static_cast<uint32_t>(c), 16).toUpper().toStdString() + ") in \"" + text + "\"";
    return report;
}

// The face a page would get for a family list on Linux, as Chromium asks
// fontconfig: each family of the list by its own name in turn, then the
// generic family for the language. Null where fontconfig has none.
class TPageFace {
public:
    TPageFace(const TFaceSubstitute& entry, const TLanguage& language) {
        for (const std::string& face : entry.faces)
            if (Match(face, {}, true)) return;
        const char* generic = entry.generic == gfSerif ? "serif" : entry.generic == gfMonospace ? "monospace" : "sans-serif";
        std::string lang = language.locale.substr(0, language.locale.find('_'));
        if (lang == "zh") lang = "zh-cn";
        Match(generic, lang, false);
    }
    ~TPageFace() {
        if (match_) FcPatternDestroy(match_);
    }
    TPageFace(const TPageFace&) = delete;
    TPageFace& operator=(const TPageFace&) = delete;

    explicit operator bool() const { return match_ != nullptr; }
    std::string Family() const { return String(FC_FAMILY); }
    std::string File() const { return String(FC_FILE); }
    bool Holds(char32_t c) const {
        FcCharSet* charset = nullptr;
        return FcPatternGetCharSet(match_, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, c);
    }

private:
    bool Match(const std::string& family, const std::string& lang, bool byItsName) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        if (!lang.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return false;
        bool named = !byItsName;
        FcChar8* name = nullptr;
        for (int i = 0; !named && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            named = QString::fromUtf8(reinterpret_cast<const char*>(name)).compare(QString::fromStdString(family),
                                                                                   Qt::CaseInsensitive) == 0;
        if (!named) {
            FcPatternDestroy(match);
            return false;
        }
        match_ = match;
        family_ = family;
        return true;
    }
    std::string String(const char* property) const {
        if (property == std::string(FC_FAMILY) && !family_.empty()) return family_;
        FcChar8* value = nullptr;
        if (FcPatternGetString(match_, property, 0, &value) != FcResultMatch) return {};
        return reinterpret_cast<const char*>(value);
    }

    FcPattern* match_ = nullptr;
    std::string family_;  // as the list names it, when matched by it
};

// The Debian package that installed a file, or "" where dpkg does not know.
std::string PackageOf(const std::string& file) {
    QProcess dpkg;
    dpkg.start("dpkg-query", {"-S", QString::fromStdString(file)});
    if (!dpkg.waitForFinished(10000) || dpkg.exitCode() != 0) return {};
    const QString line = QString::fromUtf8(dpkg.readAllStandardOutput()).split('\n').first();
    return line.left(line.indexOf(':')).toStdString();
}

class FacesTest : public ::testing::Test {
protected:
    void TearDown() override { UseLessonLanguage(&SourceLanguage()); }
};

TEST_F(FacesTest, EveryTextOfEveryLanguageIsHeldByTheFaceEachBuildSetsItIn) {
    for (const TLanguage& listed : Languages()) {
        const TLanguage& language = UseLessonLanguage(&listed);
        SCOPED_TRACE(language.code);
        const std::set<std::string> texts = DrawnTexts(language);
        ASSERT_GT(texts.size(), 50u) << "the texts of the lesson, its page, its handout and its packages";
        for (const TFaceSubstitute& entry : language.faces) {
            SCOPED_TRACE(entry.named);
            // The desktop, for plain and bold captions.
            std::string desktopFace;
            for (const TFontStyles style : {TFontStyles{}, TFontStyles{fsBold}}) {
                TFont font;
                font.Name = entry.named;
                font.Pixels = 24;
                font.Style = style;
                const QFont qfont = ToQFont(font, TTextSmoothing::Antialiased);
                desktopFace = QFontInfo(qfont).family().toStdString();
                ASSERT_TRUE(std::find(entry.faces.begin(), entry.faces.end(), desktopFace) != entry.faces.end())
                    << "Qt gives " << desktopFace << ", no face of the language's; it needs "
                    << language.debianFontPackages;
                const QRawFont raw = QRawFont::fromFont(qfont);
                ASSERT_TRUE(raw.isValid());
                const std::string missing = Missing(texts, [&](char32_t c) { return raw.supportsCharacter(c); });
                EXPECT_TRUE(missing.empty()) << desktopFace << " lacks these on the desktop:" << missing;
            }
            // The page, through fontconfig.
            const TPageFace page(entry, language);
            ASSERT_TRUE(page) << "fontconfig has no face for the page";
            EXPECT_EQ(page.Family(), desktopFace) << "the page and the desktop show the same face";
            const std::string missing = Missing(texts, [&](char32_t c) { return page.Holds(c); });
            EXPECT_TRUE(missing.empty()) << page.Family() << " lacks these on the page:" << missing;
            // Linux's face is one that the Debian package depends on, and
            // the row names the faces of the other systems before it.
            const std::string package = PackageOf(page.File());
            if (!package.empty()) {
                EXPECT_NE((" " + language.debianFontPackages + " ").find(" " + package + " "), std::string::npos)
                    << page.File() << " is of " << package << ", which the row does not name";
            }
            EXPECT_NE(entry.faces.front(), desktopFace) << "no face named for Windows and the browsers";
        }
    }
}

}  // namespace
