#include "translation.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

namespace {

const TLanguage* gLanguage = nullptr;  // the source language until one is set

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
    // The texts it translates; the header, kept under the empty text (the
    // first in order), is none.
    uint32_t Count() const {
        const std::optional<std::string_view> first = count_ ? Text(originals_, 0) : std::nullopt;
        return first && first->empty() ? count_ - 1 : count_;
    }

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

// Each language's catalogue, by its code.
std::map<std::string, TMoCatalogue, std::less<>>& Catalogues() {
    static std::map<std::string, TMoCatalogue, std::less<>> catalogues;
    return catalogues;
}

}  // namespace

// The row is kept, not the language given, which may be a copy.
void SetLanguage(const TLanguage& language) { gLanguage = FindLanguage(language.code); }

const TLanguage& CurrentLanguage() { return gLanguage ? *gLanguage : SourceLanguage(); }

void SetCatalogue(const TLanguage& language, std::span<const unsigned char> mo) { Catalogues()[language.code].Use(mo); }

std::size_t CatalogueSize(const TLanguage& language) {
    const auto found = Catalogues().find(language.code);
    return found == Catalogues().end() ? 0 : found->second.Count();
}

std::string TranslateIn(const TLanguage& language, std::string_view context, std::string_view text) {
    const auto catalogue = Catalogues().find(language.code);
    if (catalogue == Catalogues().end()) return std::string(text);
    std::string key;
    if (!context.empty()) {
        key.assign(context);
        key += '\x04';
    }
    key += text;
    const std::optional<std::string_view> found = catalogue->second.Find(key);
    return std::string(found ? *found : text);
}

std::string Translate(std::string_view text) { return Translate({}, text); }

std::string Translate(std::string_view context, std::string_view text) {
    return TranslateIn(CurrentLanguage(), context, text);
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
