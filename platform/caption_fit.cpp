#include "caption_fit.h"

#include "text_rasterizer.h"

#include <algorithm>

namespace {

// The byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray byte stands for itself
}

// The caption cut into characters, each kept as its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool IsSpace(const std::string& c) { return c == " " || c == "\u3000"; }

// Characters that must not begin a line: closing marks and punctuation.
bool ClosesLine(const std::string& c) {
    static const char* const kClosing[] = {"、", "。", "，", "．", "？", "！", "」", "』", "）", ")", "]",
                                           "：", "・", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ",
                                           "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ",
                                           "ョ", ",", ".", "?", "!", ":", ";"};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Kana, kanji and full-width forms: text with any of them is set as
// Japanese, which may break between any two characters; text without them
// (English) breaks between words only.
bool IsJapanese(const std::string& c) {
    if (c.size() != 3) return false;
    const unsigned code = (static_cast<unsigned char>(c[0]) & 0x0Fu) << 12 | (static_cast<unsigned char>(c[1]) & 0x3Fu) << 6 |
                          (static_cast<unsigned char>(c[2]) & 0x3Fu);
    return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += chars[i];
    return s;
}

// Breaks the characters into lines no wider than `width`. A line ends
// after a run of spaces where there is one in its later half, else before
// the character that would not fit, keeping closing marks with the
// character before them. Text that is not Japanese ends a line after its
// last space that fits, wherever it is, and cuts a word only when the word
// alone is wider than the line. Spaces at a break are dropped; the
// caption's own leading spaces, which place its text under the figure, are
// kept.
std::vector<std::string> Wrap(const std::vector<std::string>& chars, const TFont& font, int32_t width) {
    TTextRasterizer& text = TextRasterizer();
    const bool words = std::none_of(chars.begin(), chars.end(), IsJapanese);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < chars.size()) {
        if (!lines.empty())
            while (start < chars.size() && IsSpace(chars[start])) ++start;
        if (start == chars.size()) break;
        // The longest run of characters from `start` that fits; at least one.
        std::size_t end = start + 1;
        while (end < chars.size() && text.Width(font, Join(chars, start, end + 1)) <= width) ++end;
        if (end < chars.size()) {
            std::size_t cut = end;
            if (words) {
                // After the last space that follows a word on the line.
                const auto word = std::find_if_not(chars.begin() + static_cast<std::ptrdiff_t>(start),
                                                   chars.begin() + static_cast<std::ptrdiff_t>(end), IsSpace);
                const std::size_t first = static_cast<std::size_t>(word - chars.begin());
                if (!IsSpace(chars[end]))
                    for (std::size_t i = end; i > first + 1; --i)
                        if (IsSpace(chars[i - 1])) {
                            cut = i;
                            break;
                        }
            } else {
                for (std::size_t i = end; i > start + (end - start) / 2; --i)
                    if (IsSpace(chars[i - 1])) {
                        cut = i;
                        break;
                    }
            }
            if (cut == end)
                while (cut > start + 1 && ClosesLine(chars[cut])) --cut;
            end = cut;
        }
        std::size_t last = end;
        while (last > start && IsSpace(chars[last - 1])) --last;
        lines.push_back(Join(chars, start, last));
        start = end;
    }
    return lines;
}

TFont AtPixels(TFont font, int32_t pixels) {
    font.Pixels = pixels;
    return font;
}

}  // namespace

TCaptionLayout FitCaption(const std::string& caption, const TFont& font, int32_t width) {
    TTextRasterizer& text = TextRasterizer();
    // An empty caption draws nothing and needs no measure: most panels have
    // none, and a font measured for the first time costs a font lookup.
    if (caption.empty()) return TCaptionLayout{font, {}, 0, {}};
    TCaptionLayout layout{font, {}, text.LineHeight(font), {}};
    if (text.Width(font, caption) <= width) {
        layout.lines = {caption};
        return layout;
    }
    // The largest whole-pixel height below the font's own at which the
    // caption fits on one line, down to the legible floor.
    const int32_t full = font.PixelHeight();
    int32_t lo = kLegibleCaptionPixels, hi = full - 1, best = 0;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (text.Width(AtPixels(font, mid), caption) <= width) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (best > 0) {
        layout.font = AtPixels(font, best);
        layout.lineHeight = text.LineHeight(layout.font);
        layout.lines = {caption};
        return layout;
    }
    // Even the floor does not fit: wrapped at the floor, or at the font's
    // own size where that is smaller still.
    layout.font = full > kLegibleCaptionPixels ? AtPixels(font, kLegibleCaptionPixels) : font;
    layout.lineHeight = text.LineHeight(layout.font);
    layout.lines = Wrap(Characters(caption), layout.font, width);
    return layout;
}

void PlaceCaption(TCaptionLayout& layout, const TRect& room) {
    layout.places.clear();
    if (layout.lines.size() == 1) {
        layout.places.push_back(room);
        return;
    }
    int32_t top = room.Top + (room.Height() - CaptionHeight(layout)) / 2;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        layout.places.push_back(TRect{room.Left, top, room.Right, top + layout.lineHeight});
        top += layout.lineHeight;
    }
}
