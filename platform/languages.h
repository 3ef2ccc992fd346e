#pragma once
// The languages the program speaks: one table, one row each (languages.cpp).
// Whatever differs by language is read from its row: the tags that choose
// it, the command line's and the page's codes, how its sentences join, how
// it writes a decimal number and its digits, the locale a backend tells the
// system, the Windows installer's language, and the faces its texts are set
// in.
// Its texts come from its catalogue, po/<code>.po, compiled into the
// program (translation.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum TGenericFamily { gfSansSerif, gfSerif, gfMonospace };

// How a language writes the numbers the program computes into its texts:
// in ASCII digits, or in full-width ones with a full-width decimal mark,
// where its texts write their own numbers so.
enum TDigitForm { dfAscii, dfFullWidth };

// A face that the form descriptions ask for, and the faces that stand in
// for it, in the order a backend tries them (font_faces.h).
struct TFaceSubstitute {
    std::string named;               // as a form description names it
    std::vector<std::string> faces;  // tried in this order
    TGenericFamily generic;

    bool operator==(const TFaceSubstitute&) const = default;
};

struct TLanguage {
    std::string code;               // "en": --lang, ?lang=, the page's lang, po/<code>.po
    std::vector<std::string> tags;  // the system's tags it answers to, besides longer ones ("en" takes "en-GB")
    // Tags it answers to only as written: "zh" alone is Chinese as the
    // mainland writes it, while "zh-TW" and "zh-Hant" ask for the
    // traditional characters that a row of simplified ones would not give.
    std::vector<std::string> exactTags;
    std::string ownName;            // its name in its own language: "English", "日本語"
    std::string englishName;        // its name in English, as the command line's help names it
    std::string sentenceJoin;       // put between two sentences: a space, or nothing
    std::string decimalMark;        // "." or ","
    TDigitForm digits = dfAscii;    // of the numbers it is told: "1.5", or "１．５" in Japanese
    std::string locale;             // as a POSIX locale names it: "en_US"
    unsigned windowsLanguageId;     // Windows' LANGID: the installer's language
    unsigned windowsCodePage;       // Windows' ANSI code page of it: the installer's texts
    // The faces its texts are set in: for each face a form names, the faces
    // tried in order on every build (Windows' own, then the ones of the
    // Linux packages below), then the generic family.
    std::vector<TFaceSubstitute> faces;
    std::string debianFontPackages;  // the Linux package's faces, separated by spaces

    bool operator==(const TLanguage& other) const { return code == other.code; }
};

// Every row, the source language first.
std::span<const TLanguage> Languages();

// The language the program's texts are written in, and the default: it has
// no catalogue.
const TLanguage& SourceLanguage();

// The row of a code exactly as written ("en"), or null.
const TLanguage* FindLanguage(std::string_view code);

// The language a system's tag names: "ja", "en-US", "en_GB.UTF-8@euro",
// "EN"; null for another language, "C", "POSIX" or an empty tag. A tag
// answers to a row's tag that it equals or begins with before a '-' or
// '_', and to a row's exact tag that it equals; where several rows' tags
// do, the longest wins.
const TLanguage* LanguageOfTag(std::string_view tag);

// The first of the preferred tags, in order, that names a language of the
// program; the source language when none does.
const TLanguage& ChooseLanguage(const std::vector<std::string>& preferred);
