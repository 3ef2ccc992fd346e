// The labels' face. stb_truetype reads the face compiled into the program:
// its character map, advances, kerning pairs and outlines, all integers in
// font units. The scaling, the layout and the choice of pixels are worked
// out here in integer arithmetic, so no compiler, floating-point mode or
// browser can move a pixel.
//
// The rounding follows the text engine the desktop build drew labels with
// (FreeType's metrics, unhinted advances, the shaper's kerning), so that a
// label keeps the width, the line height and the glyph positions it had
// there:
// - ascent and descent: the font-unit value scaled to 64ths of a pixel,
//   rounded, then rounded to whole pixels;
// - a glyph's advance: scaled to 64ths of a pixel and truncated;
// - a kerning pair: scaled to 64ths of a pixel and rounded half up;
// - a glyph stands at the pen position truncated to whole pixels, and the
//   width of a text is the final pen position rounded.
// Only the outlines differ: they are drawn as designed, without the hinting
// that snaps stems to whole pixels.

#include "label_face.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>
#include <vector>

// stb_truetype is a C library in one header, compiled here with its
// functions private to this file; those this file does not call would each
// be reported as unused.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The face's bytes (label_face_data.cpp, made by graphics/CMakeLists.txt).
namespace label_face_data {
extern const unsigned char kBytes[];
extern const std::size_t kSize;
}  // namespace label_face_data

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// a / b rounded half up, for b > 0.
int64_t RoundDiv(int64_t a, int64_t b) { return FloorDiv(2 * a + b, 2 * b); }

struct TFace {
    stbtt_fontinfo info{};
    bool valid = false;
    int64_t unitsPerEm = 1;
    // Above and below the baseline, in font units, both positive.
    int64_t ascender = 0;
    int64_t descender = 0;
};

// The face, read once.
const TFace& Face() {
    static const TFace face = [] {
        TFace f;
        const unsigned char* data = label_face_data::kBytes;
        if (label_face_data::kSize < 12 || stbtt_InitFont(&f.info, data, 0) == 0) return f;
        // head.unitsPerEm: 18 bytes into the table, big-endian.
        const unsigned char* em = data + f.info.head + 18;
        f.unitsPerEm = (int64_t{em[0]} << 8) | em[1];
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &lineGap);
        f.ascender = std::max(ascent, 0);
        f.descender = std::max(-descent, 0);
        f.valid = f.unitsPerEm > 0;
        return f;
    }();
    return face;
}

int64_t ClampSize(int32_t pixelHeight) { return std::clamp<int64_t>(pixelHeight, 1, kLabelLargestPixels); }

// 64ths of a pixel to whole pixels, halves up.
int64_t RoundPixels(int64_t sixtyFourths) { return FloorDiv(sixtyFourths + 32, 64); }

// A vertical metric (font units, not negative) in whole pixels.
int64_t MetricPixels(const TFace& face, int64_t units, int64_t size) {
    return RoundPixels(RoundDiv(units * size * 64, face.unitsPerEm));
}

int64_t Ascent(const TFace& face, int64_t size) { return MetricPixels(face, face.ascender, size); }

int64_t Descent(const TFace& face, int64_t size) { return MetricPixels(face, face.descender, size); }

int GlyphOf(const TFace& face, char32_t character) {
    if (!face.valid || character > 0x10FFFF) return 0;
    return stbtt_FindGlyphIndex(&face.info, static_cast<int>(character));
}

// Calls visit(character) for each character of the UTF-8 text. A byte that
// cannot begin a character, or a sequence that is cut short, overlong, a
// surrogate or beyond U+10FFFF, stands for U+FFFD; decoding goes on at the
// byte that broke the sequence, so a bad byte never swallows the character
// after it.
template <class Visit>
void ForEachCharacter(const std::string& text, Visit visit) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t count = text.size();
    std::size_t i = 0;
    while (i < count) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            visit(char32_t{lead});
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t character = 0;
        // The range of the byte after the lead; later ones are 80..BF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            character = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            character = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;   // overlong below
            if (lead == 0xED) high = 0x9F;  // surrogates above
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            character = lead & 0x07;
            if (lead == 0xF0) low = 0x90;   // overlong below
            if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF above
        } else {
            visit(char32_t{0xFFFD});
            ++i;
            continue;
        }
        std::size_t taken = 1;
        while (taken < length && i + taken < count) {
            const unsigned char next = bytes[i + taken];
            if (next < low || next > high) break;
            character = (character << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
            ++taken;
        }
        visit(taken == length ? character : char32_t{0xFFFD});
        i += taken;
    }
}

// Lays the text out: calls place(glyph, pen) for each glyph the face has,
// with its pen position in 64ths of a pixel from the start of the text, and
// returns the final pen position. Characters the face lacks are left out, so
// the glyphs on either side of one are kerned as a pair.
template <class Place>
int64_t LayOut(const TFace& face, int64_t size, const std::string& text, Place place) {
    int64_t pen = 0;
    int previous = 0;
    ForEachCharacter(text, [&](char32_t character) {
        const int glyph = GlyphOf(face, character);
        if (glyph == 0) return;
        if (previous != 0) pen += RoundDiv(stbtt_GetGlyphKernAdvance(&face.info, previous, glyph) * size * 64,
                                           face.unitsPerEm);
        place(glyph, pen);
        int advance = 0, leftBearing = 0;
        stbtt_GetGlyphHMetrics(&face.info, glyph, &advance, &leftBearing);
        pen += FloorDiv(int64_t{advance} * size * 64, face.unitsPerEm);
        previous = glyph;
    });
    return pen;
}

// A run of painted pixels in one row of a glyph, from left up to right,
// relative to the glyph's origin on the baseline; y grows downwards, so the
// row just above the baseline is -1.
struct TRun {
    int32_t y;
    int32_t left;
    int32_t right;
};

struct TGlyphPixels {
    std::vector<TRun> runs;
    // The bounds of the runs, relative to the origin; all zero for a glyph
    // without an outline (space).
    TRect bounds;
};

// An edge of the outline from its upper end (y0 < y1) to its lower end, with
// the direction it was drawn in for the nonzero winding rule.
struct TEdge {
    int64_t x0, y0, x1, y1;
    int winding;
};

// The glyph's pixels at the size: every pixel whose centre lies inside the
// outline by the nonzero winding rule, as a monochrome rasteriser fills a
// glyph. The outline is scaled by 2 * size per font unit, so that a pixel is
// 2 * unitsPerEm long and every pixel centre lies on an odd multiple of
// unitsPerEm; curves are cut into straight pieces that stray less than a
// 64th of a pixel from them, at points rounded to these units.
TGlyphPixels RasteriseGlyph(const TFace& face, int glyph, int64_t size) {
    TGlyphPixels pixels;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&face.info, glyph, &vertices);
    const int64_t scale = 2 * size;
    const int64_t em = face.unitsPerEm;
    std::vector<TEdge> edges;
    // The current point and the contour's start in scaled units (y down);
    // the current point also in font units (y up), for the curves.
    int64_t startX = 0, startY = 0, penX = 0, penY = 0;
    int64_t unitX = 0, unitY = 0;
    bool open = false;
    auto lineTo = [&](int64_t x, int64_t y) {
        if (penY < y) edges.push_back({penX, penY, x, y, 1});
        else if (penY > y) edges.push_back({x, y, penX, penY, -1});
        penX = x;
        penY = y;
    };
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& v = vertices[i];
        const int64_t x = int64_t{v.x}, y = int64_t{v.y};
        if (v.type == STBTT_vmove) {
            if (open) lineTo(startX, startY);
            startX = penX = scale * x;
            startY = penY = -scale * y;
            open = true;
        } else if (v.type == STBTT_vcurve) {
            // B(t) = (1-t)^2 P0 + 2t(1-t) C + t^2 P2. Cut into n pieces, each
            // strays at most |P0 - 2C + P2| / (4 n^2) font units from the curve.
            const int64_t cx = int64_t{v.cx}, cy = int64_t{v.cy};
            const int64_t bend = std::max(std::abs(unitX - 2 * cx + x), std::abs(unitY - 2 * cy + y));
            int64_t n = 1;
            while (n < 256 && n * n * em < 16 * bend * size) ++n;
            const int64_t nn = n * n;
            for (int64_t j = 1; j <= n; ++j) {
                const int64_t a = (n - j) * (n - j), b = 2 * j * (n - j), c = j * j;
                lineTo(RoundDiv(scale * (a * unitX + b * cx + c * x), nn),
                       RoundDiv(-scale * (a * unitY + b * cy + c * y), nn));
            }
        } else {
            // Lines; a TrueType outline has nothing else.
            lineTo(scale * x, -scale * y);
        }
        unitX = x;
        unitY = y;
    }
    if (open) lineTo(startX, startY);
    stbtt_FreeShape(&face.info, vertices);
    if (edges.empty()) return pixels;

    std::sort(edges.begin(), edges.end(), [](const TEdge& a, const TEdge& b) { return a.y0 < b.y0; });
    int64_t top = edges.front().y0, bottom = edges.front().y1;
    for (const TEdge& e : edges) bottom = std::max(bottom, e.y1);
    // Pixel k (along either axis) has its centre at (2k + 1) * em; the first
    // k whose centre is at or past a scaled position p is CeilDiv(p - em, 2em).
    auto firstCentreFrom = [em](int64_t p) { return CeilDiv(p - em, 2 * em); };
    const int64_t firstRow = firstCentreFrom(top), endRow = firstCentreFrom(bottom);
    std::vector<const TEdge*> active;
    std::vector<std::pair<int64_t, int>> crossings;
    std::size_t next = 0;
    int32_t left = std::numeric_limits<int32_t>::max(), right = std::numeric_limits<int32_t>::min();
    for (int64_t row = firstRow; row < endRow; ++row) {
        const int64_t centre = (2 * row + 1) * em;
        while (next < edges.size() && edges[next].y0 <= centre) active.push_back(&edges[next++]);
        // An edge counts for the rows whose centres lie in [y0, y1).
        std::erase_if(active, [centre](const TEdge* e) { return e->y1 <= centre; });
        crossings.clear();
        for (const TEdge* e : active) {
            // Where the edge crosses the centre line, rounded up: a pixel
            // centre (a whole number) lies at or right of the crossing
            // exactly when it lies at or right of the crossing rounded up.
            const int64_t x = e->x0 + CeilDiv((centre - e->y0) * (e->x1 - e->x0), e->y1 - e->y0);
            crossings.emplace_back(x, e->winding);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        int64_t from = 0;
        for (const auto& [x, w] : crossings) {
            const int before = winding;
            winding += w;
            if (before == 0 && winding != 0) {
                from = x;
            } else if (before != 0 && winding == 0) {
                const int64_t runLeft = firstCentreFrom(from), runRight = firstCentreFrom(x);
                if (runLeft < runRight) {
                    pixels.runs.push_back(
                        {static_cast<int32_t>(row), static_cast<int32_t>(runLeft), static_cast<int32_t>(runRight)});
                    left = std::min(left, static_cast<int32_t>(runLeft));
                    right = std::max(right, static_cast<int32_t>(runRight));
                }
            }
        }
    }
    if (!pixels.runs.empty())
        pixels.bounds = TRect{left, pixels.runs.front().y, right, pixels.runs.back().y + 1};
    return pixels;
}

// The glyphs drawn so far, by size and glyph. Dropped whole once they hold
// more runs than this, which a few very large sizes reach.
constexpr std::size_t kCachedRunsLimit = std::size_t{1} << 20;

const TGlyphPixels& GlyphPixels(const TFace& face, int glyph, int64_t size) {
    static std::map<std::pair<int64_t, int>, TGlyphPixels> cache;
    static std::size_t cachedRuns = 0;
    const auto key = std::make_pair(size, glyph);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    TGlyphPixels pixels = RasteriseGlyph(face, glyph, size);
    if (cachedRuns + pixels.runs.size() > kCachedRunsLimit) {
        cache.clear();
        cachedRuns = 0;
    }
    cachedRuns += pixels.runs.size();
    return cache.emplace(key, std::move(pixels)).first->second;
}

int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t LabelAscent(int32_t pixelHeight) { return ToInt32(Ascent(Face(), ClampSize(pixelHeight))); }

int32_t LabelLineHeight(int32_t pixelHeight) {
    const int64_t size = ClampSize(pixelHeight);
    return ToInt32(Ascent(Face(), size) + Descent(Face(), size));
}

int32_t LabelTextWidth(int32_t pixelHeight, const std::string& utf8) {
    const int64_t end = LayOut(Face(), ClampSize(pixelHeight), utf8, [](int, int64_t) {});
    return ToInt32(std::max<int64_t>(RoundPixels(end), 0));
}

TRect DrawLabel(TBitmap& bitmap, int32_t x, int32_t y, int32_t pixelHeight, const std::string& utf8,
                uint32_t pixel) {
    const TFace& face = Face();
    const int64_t size = ClampSize(pixelHeight);
    const int64_t baseline = int64_t{y} + Ascent(face, size);
    const int64_t width = bitmap.Width(), height = bitmap.Height();
    int64_t left = std::numeric_limits<int64_t>::max(), top = left;
    int64_t right = std::numeric_limits<int64_t>::min(), bottom = right;
    LayOut(face, size, utf8, [&](int glyph, int64_t pen) {
        const int64_t originX = int64_t{x} + FloorDiv(pen, 64);
        const TGlyphPixels& pixels = GlyphPixels(face, glyph, size);
        const TRect& b = pixels.bounds;
        if (pixels.runs.empty() || originX + b.Right <= 0 || originX + b.Left >= width || baseline + b.Bottom <= 0 ||
            baseline + b.Top >= height)
            return;
        for (const TRun& run : pixels.runs) {
            const int64_t row = baseline + run.y;
            if (row < 0 || row >= height) continue;
            const int64_t from = std::max<int64_t>(originX + run.left, 0);
            const int64_t to = std::min<int64_t>(originX + run.right, width);
            if (from >= to) continue;
            uint32_t* line = bitmap.Row(static_cast<int32_t>(row));
            std::fill(line + from, line + to, pixel);
            left = std::min(left, from);
            right = std::max(right, to);
            top = std::min(top, row);
            bottom = std::max(bottom, row + 1);
        }
    });
    if (left >= right) return TRect{};
    return TRect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                 static_cast<int32_t>(bottom)};
}

bool LabelFaceHas(char32_t character) { return GlyphOf(Face(), character) != 0; }

bool LabelFaceCovers(const std::string& utf8) {
    bool covered = true;
    const TFace& face = Face();
    ForEachCharacter(utf8, [&](char32_t character) {
        if (character != U' ' && GlyphOf(face, character) == 0) covered = false;
    });
    return covered;
}
