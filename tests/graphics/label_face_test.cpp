// The labels' face: its measures and glyph positions against those the
// desktop build's text engine gave for DejaVu Sans Bold, the pixels of its
// glyphs, clipping, sizes out of range, and text the face cannot show.

#include "label_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kPaper = 0xFFFFFFFFu;
constexpr uint32_t kInk = 0x80123456u;

// Every character the face has.
const std::string kFaceCharacters = " '()+,-./0123456789:=ABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct TDrawn {
    TBitmap bitmap;
    TRect painted;
};

TDrawn Draw(int32_t width, int32_t height, int32_t x, int32_t y, int32_t size, const std::string& text) {
    TBitmap bitmap(width, height, kPaper);
    const TRect painted = DrawLabel(bitmap, x, y, size, text, kInk);
    return {bitmap, painted};
}

// The bounds of the pixels that are not paper, as DrawLabel reports them;
// fails the test on any pixel that is neither paper nor ink.
TRect InkBounds(const TBitmap& bitmap) {
    TRect bounds;
    bool any = false;
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const uint32_t pixel = bitmap.Row(y)[x];
            if (pixel == kPaper) continue;
            EXPECT_EQ(pixel, kInk) << "at " << x << "," << y;
            if (!any) bounds = TRect{x, y, x + 1, y + 1};
            bounds.Left = std::min(bounds.Left, x);
            bounds.Top = std::min(bounds.Top, y);
            bounds.Right = std::max(bounds.Right, x + 1);
            bounds.Bottom = std::max(bounds.Bottom, y + 1);
            any = true;
        }
    }
    return bounds;
}

// The rows of the bitmap as text, '#' for ink.
std::vector<std::string> Picture(const TBitmap& bitmap) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < bitmap.Width(); ++x) row += bitmap.Row(y)[x] == kPaper ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

TEST(LabelFace, HasItsCharactersAndNoOthers) {
    for (char32_t c = 0; c < 0x80; ++c)
        EXPECT_EQ(LabelFaceHas(c), kFaceCharacters.find(static_cast<char>(c)) != std::string::npos) << uint32_t(c);
    for (char32_t c : {char32_t{0xE9}, char32_t{0x3042}, char32_t{0xFFFD}, char32_t{0x1F600}, char32_t{0x110000},
                       std::numeric_limits<char32_t>::max()})
        EXPECT_FALSE(LabelFaceHas(c)) << uint32_t(c);
}

// Ascent and line height as the desktop build's text engine gave them for
// DejaVu Sans Bold at these pixel sizes; 7, 21 and 53 are sizes where the
// ascent scaled straight to whole pixels would round the other way.
TEST(LabelFace, LineMetricsAreTheTextEngines) {
    struct Row {
        int32_t size, ascent, lineHeight;
    };
    const Row rows[] = {{1, 1, 1},    {2, 2, 2},    {7, 7, 9},     {16, 15, 19},    {19, 18, 22},
                        {21, 20, 25}, {53, 49, 62}, {64, 59, 74}, {159, 148, 186}, {200, 186, 233}};
    for (const Row& r : rows) {
        EXPECT_EQ(LabelAscent(r.size), r.ascent) << r.size;
        EXPECT_EQ(LabelLineHeight(r.size), r.lineHeight) << r.size;
    }
}

// Advance widths as the desktop build's text engine gave them, kerning
// included.
TEST(LabelFace, WidthsAreTheTextEngines) {
    struct Row {
        int32_t size;
        const char* text;
        int32_t width;
    };
    const Row rows[] = {
        // The lesson's labels: 12 points, and 14 points in the third problem.
        {16, "A", 12}, {16, "B", 12}, {16, "C", 12}, {16, "D", 13}, {16, "E", 11}, {16, "F", 11},
        {16, "G", 13}, {16, "H", 13}, {16, "I", 6}, {16, "P", 12}, {16, "Q", 14},
        {19, "A", 15}, {19, "B", 14}, {19, "C", 14}, {19, "D", 16}, {19, "E", 13}, {19, "F", 13},
        {19, "G", 16}, {19, "H", 16}, {19, "I", 7}, {19, "P", 14}, {19, "Q", 16},
        // Every character, and kerned pairs.
        {16, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 314}, {19, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 373},
        {16, "0123456789", 111}, {19, "0123456789", 132},
        {16, "TYPE: 1/2 + 3 = 4'", 161}, {19, "TYPE: 1/2 + 3 = 4'", 192},
        {16, "A(1,2)", 55}, {19, "A(1,2)", 66}, {16, "12:30/4-5", 86}, {19, "12:30/4-5", 102},
        {16, "L'A", 27}, {19, "L'A", 33}, {16, "P.Q.", 35}, {19, "P.Q.", 41},
        {16, "WAVE", 52}, {19, "WAVE", 61}, {16, "LTLTLT", 55}, {19, "LTLTLT", 66},
        {16, "AVAVAVAVAV", 114}, {19, "AVAVAVAVAV", 135}, {4, "AVAVAVAVAV", 29},
        // Advances are added in 64ths of a pixel, not whole pixels: "A" is
        // 12 alone and "AA" 25.
        {16, "AA", 25}, {16, "CC", 23}, {1, "A", 1}, {1, "AC", 1},
        // A kerning pair is rounded half up, neither truncated nor rounded
        // away from zero.
        {16, "AV", 24}, {16, "XC", 24}, {19, "FA", 25}, {19, "SS", 26}, {29, "BW", 53},
        {16, "", 0}, {16, " ", 6}, {19, " ", 7},
    };
    for (const Row& r : rows) EXPECT_EQ(LabelTextWidth(r.size, r.text), r.width) << r.size << " " << r.text;
}

// Each glyph of a text stands where the text engine put it: at the pen
// position truncated to whole pixels. The text draws as its characters drawn
// one by one at those places.
TEST(LabelFace, GlyphsStandAtTheirPenPositions) {
    struct Row {
        int32_t size;
        std::string text;
        std::vector<int32_t> origins;
    };
    const Row rows[] = {
        {16, "AVAVA", {0, 11, 22, 33, 45}},
        {19, "P.Q.", {0, 10, 17, 33}},
        {19, "LT(1)", {0, 8, 21, 30, 43}},
        {16, "12:30/4-5", {0, 11, 22, 28, 39, 50, 56, 67, 74}},
        {19, "WAVE", {0, 20, 33, 48}},
    };
    for (const Row& r : rows) {
        const TDrawn whole = Draw(140, 40, 7, 5, r.size, r.text);
        TBitmap pieces(140, 40, kPaper);
        for (std::size_t i = 0; i < r.text.size(); ++i)
            DrawLabel(pieces, 7 + r.origins[i], 5, r.size, r.text.substr(i, 1), kInk);
        EXPECT_TRUE(whole.bitmap == pieces) << r.text;
        EXPECT_EQ(whole.painted, InkBounds(pieces)) << r.text;
    }
}

// Every glyph paints only the ink, reports the pixels it painted, stays
// between the top and the bottom of its line, reaches beyond its advance
// by less than the line height (J and K overhang), and paints the same
// pixels each time, from the cache or not.
TEST(LabelFace, EveryGlyphPaintsInkInsideItsLine) {
    for (int32_t size : {7, 16, 19, 40}) {
        for (char c : kFaceCharacters) {
            const std::string text(1, c);
            const int32_t width = LabelTextWidth(size, text), height = LabelLineHeight(size);
            const int32_t x = height + 3, y = 2;
            const TDrawn drawn = Draw(width + 2 * height + 6, height + 4, x, y, size, text);
            const TRect ink = InkBounds(drawn.bitmap);
            EXPECT_EQ(drawn.painted, ink) << size << " " << text;
            if (c == ' ') {
                EXPECT_EQ(ink, TRect{}) << size;
                continue;
            }
            if (c != '\'' || size > 7) {
                EXPECT_GT(ink.Width(), 0) << size << " " << text;
            }
            if (ink.Width() == 0) continue;
            EXPECT_GE(ink.Top, y) << size << " " << text;
            EXPECT_LE(ink.Bottom, y + height) << size << " " << text;
            EXPECT_GT(ink.Left, x - height) << size << " " << text;
            EXPECT_LT(ink.Right, x + width + height) << size << " " << text;

            TBitmap again = drawn.bitmap;
            EXPECT_EQ(DrawLabel(again, x, y, size, text, kInk), drawn.painted);
            EXPECT_TRUE(again == drawn.bitmap) << size << " " << text;
        }
    }
    // After other sizes have been drawn.
    const TDrawn first = Draw(60, 30, 3, 2, 16, "QJK");
    for (int32_t size = 1; size < 60; ++size) Draw(60, 30, 3, 2, size, kFaceCharacters);
    EXPECT_TRUE(Draw(60, 30, 3, 2, 16, "QJK").bitmap == first.bitmap);
}

TEST(LabelFace, GlyphsHaveTheirShapes) {
    const std::vector<std::string> bq16 = {
        "..........................",
        "..........................",
        "..........................",
        ".#######........#####.....",
        ".#########.....########...",
        ".###...###....####..####..",
        ".###....###..####....###..",
        ".###...###...###.....####.",
        ".#########...###......###.",
        ".#########...###......###.",
        ".###....###..###......###.",
        ".###....###..###.....###..",
        ".###....###...###...####..",
        ".##########...#########...",
        ".########.......######....",
        "...................###....",
        "....................###...",
        "..........................",
        "..........................",
    };
    EXPECT_EQ(Picture(Draw(26, 19, 0, 0, 16, "BQ").bitmap), bq16);
    const std::vector<std::string> ag19 = {
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        ".....#####.........########...",
        ".....#####.......###########..",
        "....######......############..",
        "....#######.....####.......#..",
        "....###.###....####...........",
        "...####.###....####...........",
        "...###..####...####....#####..",
        "...###...###...####....#####..",
        "..####...####..####....#####..",
        "..###########..####......###..",
        ".############...####.....###..",
        ".####.....####..#####...####..",
        ".###.......###...###########..",
        "####.......###.....########...",
        "..............................",
        "..............................",
        "..............................",
        "..............................",
    };
    EXPECT_EQ(Picture(Draw(30, 22, 0, 0, 19, "AG").bitmap), ag19);
}

// The pixels of every glyph at small, label and large sizes, folded into
// one number: it is the same for every compiler and platform the program is
// built for, since the glyphs are worked out in integers.
TEST(LabelFace, EveryBuildPaintsTheSamePixels) {
    uint64_t hash = 14695981039346656037ull;
    auto fold = [&hash](uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    for (int32_t size : {5, 7, 12, 16, 19, 27, 64, 150}) {
        for (char c : kFaceCharacters) {
            const std::string text(1, c);
            const int32_t height = LabelLineHeight(size);
            const TDrawn drawn = Draw(LabelTextWidth(size, text) + 2 * height, height, height, 0, size, text);
            for (int32_t y = 0; y < drawn.bitmap.Height(); ++y)
                for (int32_t x = 0; x < drawn.bitmap.Width(); ++x)
                    if (drawn.bitmap.Row(y)[x] == kInk) fold((uint64_t(uint32_t(size)) << 48) | (uint64_t(uint8_t(c)) << 40) |
                                                             (uint64_t(uint32_t(y)) << 20) | uint64_t(uint32_t(x)));
        }
    }
    EXPECT_EQ(hash, 14589342068771548506ull);
}

// A label partly or wholly outside the bitmap paints what a larger bitmap
// would show in the same place, and reports the bounds of the pixels it
// painted inside.
TEST(LabelFace, ClipsToTheBitmap) {
    constexpr int32_t kWidth = 40, kHeight = 24, kMargin = 80;
    struct Row {
        const char* where;
        int32_t x, y;
    };
    const Row rows[] = {
        {"inside", 2, 2},           {"half out to the left", -15, 2}, {"half out to the right", 30, 2},
        {"half out at the top", 2, -10}, {"half out at the bottom", 2, 14}, {"out over a corner", -20, -12},
        {"wholly left", -70, 2},    {"wholly right", 40, 2},          {"wholly above", 2, -22},
        {"wholly below", 2, 24},
    };
    for (const Row& r : rows) {
        const TDrawn clipped = Draw(kWidth, kHeight, r.x, r.y, 19, "QJK(");
        const TDrawn whole = Draw(kWidth + 2 * kMargin, kHeight + 2 * kMargin, r.x + kMargin, r.y + kMargin, 19, "QJK(");
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x)
                ASSERT_EQ(clipped.bitmap.Row(y)[x], whole.bitmap.Row(y + kMargin)[x + kMargin])
                    << r.where << " at " << x << "," << y;
        EXPECT_EQ(clipped.painted, InkBounds(clipped.bitmap)) << r.where;
    }
    // Positions at the ends of the coordinates paint nothing and overflow
    // nothing.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    for (const auto& [x, y] : {std::pair{kMin, 0}, std::pair{kMax, 0}, std::pair{0, kMin}, std::pair{0, kMax},
                               std::pair{kMin, kMin}, std::pair{kMax, kMax}}) {
        const TDrawn drawn = Draw(kWidth, kHeight, x, y, 4096, "WQ");
        EXPECT_EQ(drawn.painted, TRect{}) << x << "," << y;
        EXPECT_EQ(InkBounds(drawn.bitmap), TRect{}) << x << "," << y;
    }
}

// Characters the face lacks, and bytes that are not UTF-8, are left out: the
// text measures and draws as the rest of it does, and a broken sequence never
// takes the character after it along.
TEST(LabelFace, LeavesOutWhatItCannotShow) {
    struct Row {
        const char* what;
        std::string text;
        std::string shown;
    };
    const Row rows[] = {
        {"small letters", "Abc", "A"},
        {"letters of other scripts", "A\xC3\xA9\xE3\x81\x82" "B", "AB"},
        {"a character beyond the BMP", "A\xF0\x9F\x98\x80" "B", "AB"},
        {"control characters, kerned across", "A\t\nV", "AV"},
        {"a NUL byte", std::string("A\0B", 3), "AB"},
        {"a lead byte without its continuation", "A\xC3" "B", "AB"},
        {"a sequence cut short", "A\xE2\x82" "B", "AB"},
        {"a sequence cut short at the end", "A\xF0\x9F\x98", "A"},
        {"stray continuation bytes", "A\x80\xBF" "B", "AB"},
        {"an overlong encoding", "A\xC0\xAF\xE0\x80\xAF" "B", "AB"},
        {"a surrogate", "A\xED\xA0\x80" "B", "AB"},
        {"beyond U+10FFFF", "A\xF4\x90\x80\x80" "B", "AB"},
        {"bytes that never occur", "A\xF8\xFE\xFF" "B", "AB"},
        {"nothing it can show", "\xFF\xC3", ""},
    };
    for (const Row& r : rows) {
        for (int32_t size : {16, 19}) {
            EXPECT_EQ(LabelTextWidth(size, r.text), LabelTextWidth(size, r.shown)) << r.what;
            const TDrawn drawn = Draw(60, 30, 3, 2, size, r.text);
            const TDrawn expected = Draw(60, 30, 3, 2, size, r.shown);
            EXPECT_TRUE(drawn.bitmap == expected.bitmap) << r.what;
            EXPECT_EQ(drawn.painted, expected.painted) << r.what;
        }
    }
}

// Random bytes, as the fuzz inputs give the canvas: of them the label shows
// exactly the ASCII characters the face has, since a byte below 0x80 is
// always a character of its own.
TEST(LabelFace, RandomBytesShowTheirFaceCharacters) {
    std::mt19937 random(19);
    for (int i = 0; i < 300; ++i) {
        std::string text, shown;
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) {
            // Half of the bytes from the face, to have something to show.
            const char byte = random() % 2 ? kFaceCharacters[random() % kFaceCharacters.size()]
                                           : static_cast<char>(random() % 256);
            text += byte;
            if (kFaceCharacters.find(byte) != std::string::npos) shown += byte;
        }
        EXPECT_EQ(LabelTextWidth(16, text), LabelTextWidth(16, shown)) << i;
        EXPECT_TRUE(Draw(200, 24, 1, 1, 16, text).bitmap == Draw(200, 24, 1, 1, 16, shown).bitmap) << i;
    }
}

// Sizes are clamped to 1..kLabelLargestPixels.
TEST(LabelFace, SizesAreClamped) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    struct Row {
        int32_t given, used;
    };
    const Row rows[] = {{0, 1}, {-7, 1}, {kMin, 1}, {kLabelLargestPixels + 1, kLabelLargestPixels}, {kMax, kLabelLargestPixels}};
    for (const Row& r : rows) {
        EXPECT_EQ(LabelAscent(r.given), LabelAscent(r.used)) << r.given;
        EXPECT_EQ(LabelLineHeight(r.given), LabelLineHeight(r.used)) << r.given;
        EXPECT_EQ(LabelTextWidth(r.given, "AVQ"), LabelTextWidth(r.used, "AVQ")) << r.given;
        EXPECT_TRUE(Draw(50, 30, -5, -5, r.given, "AVQ").bitmap == Draw(50, 30, -5, -5, r.used, "AVQ").bitmap)
            << r.given;
    }
}

// The smallest and a very large size draw the glyph within its line, and the
// large one fills its stems.
TEST(LabelFace, DrawsAtTheEndsOfItsSizes) {
    const TDrawn tiny = Draw(12, 4, 1, 1, 1, kFaceCharacters);
    EXPECT_EQ(tiny.painted, InkBounds(tiny.bitmap));

    constexpr int32_t kSize = 2000;
    const int32_t width = LabelTextWidth(kSize, "H"), height = LabelLineHeight(kSize);
    const TDrawn large = Draw(width, height, 0, 0, kSize, "H");
    const TRect ink = InkBounds(large.bitmap);
    EXPECT_EQ(large.painted, ink);
    EXPECT_GT(ink.Width(), width * 3 / 4);
    EXPECT_GT(ink.Height(), height / 2);
    // The middle of the crossbar and of the left stem.
    EXPECT_EQ(large.bitmap.Row(ink.Top + ink.Height() / 2)[ink.Left + ink.Width() / 2], kInk);
    EXPECT_EQ(large.bitmap.Row(ink.Top + ink.Height() / 4)[ink.Left + 5], kInk);
    EXPECT_EQ(large.bitmap.Row(ink.Top + ink.Height() / 4)[ink.Left + ink.Width() / 2], kPaper);
}

}  // namespace
