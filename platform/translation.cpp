#include "translation.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace {

TLanguage gLanguage = TLanguage::Japanese;

// A catalogue in the .mo layout: a header of 32-bit words, then two tables
// of (length, offset) pairs, the original texts sorted by their bytes and
// their translations in the same order. A text with a context is stored as
// the context, the byte 4 and the text.
class TMoCatalogue {
public:
    void Use(std::span<const unsigned char> mo) {
        bytes_ = {};
        count_ = 0;
        if (mo.size() < 28) return;
        // msgfmt writes in its machine's byte order: the magic number tells
        // which.
        const uint32_t magic = Word(mo, 0, false);
        if (magic != 0x950412deu && magic != 0xde120495u) return;  // not a catalogue
        swapped_ = magic == 0xde120495u;
        const uint32_t count = Word(mo, 8), originals = Word(mo, 12), translations = Word(mo, 16);
        if (!Fits(mo, originals, count) || !Fits(mo, translations, count)) return;
        bytes_ = mo;
        count_ = count;
        originals_ = originals;
        translations_ = translations;
    }

    // The translation of `key`, or nothing. The empty text has none: a
    // catalogue keeps its header under it.
    std::optional<std::string_view> Find(std::string_view key) const {
        if (key.empty()) return std::nullopt;
        uint32_t lo = 0, hi = count_;
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            const std::optional<std::string_view> original = Text(originals_, mid);
            if (!original) return std::nullopt;
            const int order = original->compare(key);
            if (order == 0) {
                const std::optional<std::string_view> translated = Text(translations_, mid);
                if (!translated || translated->empty()) return std::nullopt;
                return translated;
            }
            if (order < 0) lo = mid + 1;
            else hi = mid;
        }
        return std::nullopt;
    }

private:
    static uint32_t Word(std::span<const unsigned char> b, std::size_t at, bool swapped) {
        const uint32_t little = static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
        if (!swapped) return little;
        return (little >> 24) | ((little >> 8) & 0xff00u) | ((little << 8) & 0xff0000u) | (little << 24);
    }
    uint32_t Word(std::span<const unsigned char> b, std::size_t at) const { return Word(b, at, swapped_); }
    static bool Fits(std::span<const unsigned char> b, uint64_t table, uint64_t count) {
        return table <= b.size() && count <= (b.size() - table) / 8;
    }
    // Entry `i` of the table at `table`, when it lies inside the bytes.
    std::optional<std::string_view> Text(uint32_t table, uint32_t i) const {
        const uint64_t length = Word(bytes_, table + std::size_t{8} * i);
        const uint64_t offset = Word(bytes_, table + std::size_t{8} * i + 4);
        if (offset > bytes_.size() || length > bytes_.size() - offset) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset), length);
    }

    std::span<const unsigned char> bytes_;
    bool swapped_ = false;
    uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

TMoCatalogue gEnglish;

std::string InEnglish(std::string_view context, std::string_view text) {
    std::string key;
    if (!context.empty()) {
        key.assign(context);
        key += '\x04';
    }
    key += text;
    const std::optional<std::string_view> found = gEnglish.Find(key);
    return std::string(found ? *found : text);
}

}  // namespace

std::optional<TLanguage> LanguageOfTag(std::string_view tag) {
    // The language is the letters before the first '-', '_', '.' or '@'.
    const std::size_t end = std::min(tag.find_first_of("-_.@"), tag.size());
    std::string code;
    for (const char c : tag.substr(0, end)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code == "ja") return TLanguage::Japanese;
    if (code == "en") return TLanguage::English;
    return std::nullopt;
}

const char* LanguageCode(TLanguage language) { return language == TLanguage::English ? "en" : "ja"; }

TLanguage ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred)
        if (const std::optional<TLanguage> language = LanguageOfTag(tag)) return *language;
    return TLanguage::Japanese;
}

void SetLanguage(TLanguage language) { gLanguage = language; }

TLanguage CurrentLanguage() { return gLanguage; }

void SetEnglishCatalogue(std::span<const unsigned char> mo) { gEnglish.Use(mo); }

std::string Translate(std::string_view text) { return Translate({}, text); }

std::string Translate(std::string_view context, std::string_view text) {
    if (gLanguage == TLanguage::Japanese) return std::string(text);
    return InEnglish(context, text);
}

std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string English(std::string_view text) { return InEnglish({}, text); }
