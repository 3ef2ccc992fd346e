#include "flood_fill.h"

#include "bitmap.h"
#include "vector_state.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kColorBits = 0x00FFFFFFu;

// Pixels are tested and painted in blocks of this many, then of kSmallBlock,
// without early exits inside a block, so that the compiler can vectorise
// the loops.
constexpr int32_t kBlock = 32;
constexpr int32_t kSmallBlock = 8;

// One bit per pixel: the pixels already reported. Runs are always marked
// whole, so a set bit means the whole run around it is done.
class VisitedMask {
public:
    VisitedMask(int32_t width, int32_t height)
        : wordsPerRow_((static_cast<size_t>(width) + 63) / 64), bits_(wordsPerRow_ * static_cast<size_t>(height)) {}

    bool Test(int32_t x, int32_t y) const { return (bits_[Index(x, y)] >> (x & 63)) & 1u; }

    // Marks pixels left .. end - 1 of row y.
    void Mark(int32_t y, int32_t left, int32_t end) {
        uint64_t* row = bits_.data() + static_cast<size_t>(y) * wordsPerRow_;
        const int32_t firstWord = left >> 6, lastWord = (end - 1) >> 6;
        const uint64_t headMask = ~uint64_t{0} << (left & 63);
        const uint64_t tailMask = ~uint64_t{0} >> (63 - ((end - 1) & 63));
        if (firstWord == lastWord) {
            row[firstWord] |= headMask & tailMask;
            return;
        }
        row[firstWord] |= headMask;
        std::fill(row + firstWord + 1, row + lastWord, ~uint64_t{0});
        row[lastWord] |= tailMask;
    }

private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * wordsPerRow_ + static_cast<size_t>(x >> 6);
    }

    size_t wordsPerRow_;
    std::vector<uint64_t> bits_;
};

template <TFillStyle Style>
struct Match {
    explicit Match(uint32_t pixel) : color(pixel & kColorBits) {}
    uint32_t color;  // without the alpha byte

    // Zero when the pixel belongs to the region. The values of a block can
    // be or-ed together and tested once; without branches, blocks vectorise
    // well.
    uint32_t Miss(uint32_t pixel) const {
        if constexpr (Style == fsSurface) return (pixel ^ color) & kColorBits;
        else return 0u - static_cast<uint32_t>((pixel & kColorBits) == color);
    }
    bool operator()(uint32_t pixel) const { return Miss(pixel) == 0; }
};

// How the search paints the pixels of a run while it finds them. Every
// pixel is read before it is painted and never read again by the same
// run's search, so painting cannot change the run.
struct NoPaint {
    void Row(int32_t) {}
    template <int32_t N>
    void Block(uint32_t*, int32_t) const {}
    void Pixel(uint32_t*, int32_t) const {}
};

struct SolidPaint {
    uint32_t pixel;
    void Row(int32_t) {}
    template <int32_t N>
    void Block(uint32_t* row, int32_t x) const {
        const uint32_t value = pixel;  // a local, so no aliasing with the row
        for (int32_t k = 0; k < N; ++k) row[x + k] = value;
    }
    void Pixel(uint32_t* row, int32_t x) const { row[x] = pixel; }
};

// The screen's hatch paints the pixels x = phase (mod 8) of each row; see
// brush_pattern.h.
struct HatchPaint {
    uint32_t pixel;
    TBrushStyle style;
    int32_t phase = 0;
    void Row(int32_t y) { phase = FirstHatchPixel(style, 0, y); }
    template <int32_t N>
    void Block(uint32_t* row, int32_t x) const {
        for (int32_t k = (phase - x) & 7; k < N; k += 8) row[x + k] = pixel;
    }
    void Pixel(uint32_t* row, int32_t x) const {
        if (((x - phase) & 7) == 0) row[x] = pixel;
    }
};

// A hatch of any period and stroke (a canvas drawn at a device scale): the
// strokes x = phase .. phase + stroke - 1 (mod period) of each row.
struct ScaledHatchPaint {
    uint32_t pixel;
    TBrushStyle style;
    THatch hatch;
    int32_t phase = 0;
    void Row(int32_t y) { phase = HatchPhase(style, y, hatch); }
    // Where x lies in the pattern: 0 at a stroke's first pixel.
    int32_t Offset(int32_t x) const { return ((x - phase) % hatch.period + hatch.period) % hatch.period; }
    template <int32_t N>
    void Block(uint32_t* row, int32_t x) const {
        // The stroke that covers or follows x, then every period on.
        for (int32_t start = -Offset(x); start < N; start += hatch.period)
            for (int32_t k = std::max(start, 0); k < std::min(start + hatch.stroke, N); ++k) row[x + k] = pixel;
    }
    void Pixel(uint32_t* row, int32_t x) const {
        if (Offset(x) < hatch.stroke) row[x] = pixel;
    }
};

// Goes over whole blocks of N matching pixels from x, painting them, and
// stops at the first block that holds a pixel that does not match.
template <int32_t N, class M, class P>
int32_t MatchingBlocksEnd(uint32_t* row, int32_t x, int32_t width, M match, const P& paint) {
    while (x + N <= width) {
        uint32_t miss = 0;
        for (int32_t k = 0; k < N; ++k) miss |= match.Miss(row[x + k]);
        if (miss != 0) break;
        paint.template Block<N>(row, x);
        x += N;
    }
    return x;
}

// The first x >= from whose pixel does not match, or `width`; the matching
// pixels on the way are painted.
template <class M, class P>
int32_t MatchingEnd(uint32_t* row, int32_t from, int32_t width, M match, const P& paint) {
    int32_t x = MatchingBlocksEnd<kBlock>(row, from, width, match, paint);
    x = MatchingBlocksEnd<kSmallBlock>(row, x, width, match, paint);
    for (; x < width && match(row[x]); ++x) paint.Pixel(row, x);
    return x;
}

// The first pixel of the matching run that ends just before `from`; the
// pixels on the way are painted.
template <class M, class P>
int32_t MatchingStart(uint32_t* row, int32_t from, M match, const P& paint) {
    int32_t x = from;
    while (x > 0 && match(row[x - 1])) paint.Pixel(row, --x);
    return x;
}

// A run already reported whose neighbour rows are still to be searched.
// It was found from row y - dir, in the run parentLeft .. parentEnd - 1 there.
struct PendingRun {
    int32_t y, left, end;
    int32_t parentLeft, parentEnd;
    int32_t dir;
};

template <TFillStyle Style, class P>
class Search {
public:
    Search(TBitmap& image, uint32_t pixel, P paint, const TSpanVisitor* visit)
        : rows_(image), match_(pixel), paint_(paint), visited_(rows_.Width(), rows_.Height()), visit_(visit),
          bounds_{rows_.Width(), rows_.Height(), 0, 0} {}

    TRect Run(TPoint seed) {
        uint32_t* row = rows_.Row(seed.Y);
        if (!match_(row[seed.X])) return {};
        paint_.Row(seed.Y);
        const int32_t left = MatchingStart(row, seed.X, match_, paint_);
        const int32_t end = MatchingEnd(row, seed.X, rows_.Width(), match_, paint_);
        Report(seed.Y, left, end);
        // The seed run is its own parent, so each entry searches only the
        // row ahead of it.
        stack_.push_back({seed.Y, left, end, left, end, -1});
        stack_.push_back({seed.Y, left, end, left, end, 1});
        while (!stack_.empty()) {
            const PendingRun run = stack_.back();
            stack_.pop_back();
            SearchRow(run.y + run.dir, run.left, run.end, run);
            // Back toward the parent row only where this run overhangs the
            // parent run: under the parent run everything is done already.
            const PendingRun back{run.y, run.left, run.end, 0, 0, -run.dir};
            SearchRow(run.y - run.dir, run.left, std::min(run.parentLeft, run.end), back);
            SearchRow(run.y - run.dir, std::max(run.parentEnd, run.left), run.end, back);
        }
        if (bounds_.Left >= bounds_.Right) return {};
        return bounds_;
    }

private:
    void Report(int32_t y, int32_t left, int32_t end) {
        visited_.Mark(y, left, end);
        bounds_.Left = std::min(bounds_.Left, left);
        bounds_.Right = std::max(bounds_.Right, end);
        bounds_.Top = std::min(bounds_.Top, y);
        bounds_.Bottom = std::max(bounds_.Bottom, y + 1);
        if (visit_) (*visit_)(y, left, end);
    }

    // Finds the runs of row y that touch pixels from .. to - 1 and are not
    // reported yet, reports them and stacks them, going on in parent.dir
    // with parent.left .. parent.end as their parent run.
    //
    // Only pixels that were reported can have changed colour, so an
    // unreported matching pixel has its colour from before the search; and
    // as runs are reported whole, the run around it holds no reported pixel.
    void SearchRow(int32_t y, int32_t from, int32_t to, const PendingRun& parent) {
        if (y < 0 || y >= rows_.Height() || from >= to) return;
        uint32_t* row = rows_.Row(y);
        paint_.Row(y);
        int32_t x = from;
        while (x < to) {
            if (!match_(row[x]) || visited_.Test(x, y)) {
                ++x;
                continue;
            }
            // When x > from, the pixel left of x did not match: a reported
            // one there would belong to this run, which is not reported. So
            // the run can reach further left only from `from`.
            const int32_t left = x == from ? MatchingStart(row, x, match_, paint_) : x;
            const int32_t end = MatchingEnd(row, x, rows_.Width(), match_, paint_);
            Report(y, left, end);
            stack_.push_back({y, left, end, parent.left, parent.end, parent.dir});
            x = end + 1;
        }
    }

    TBitmap& rows_;
    Match<Style> match_;
    P paint_;
    VisitedMask visited_;
    const TSpanVisitor* visit_;
    std::vector<PendingRun> stack_;
    TRect bounds_;
};

template <class P>
TRect Fill(TBitmap& image, TPoint seed, uint32_t pixel, TFillStyle style, P paint, const TSpanVisitor* visit) {
    if (!image.Contains(seed.X, seed.Y)) return {};
    ClearUpperVectorState();
    if (style == fsSurface) return Search<fsSurface, P>(image, pixel, paint, visit).Run(seed);
    return Search<fsBorder, P>(image, pixel, paint, visit).Run(seed);
}

}  // namespace

TRect FloodVisit(TBitmap& image, TPoint seed, uint32_t pixel, TFillStyle style, const TSpanVisitor& visit) {
    return Fill(image, seed, pixel, style, NoPaint{}, &visit);
}

TRect FloodFillWithBrush(TBitmap& image, TPoint seed, uint32_t pixel, TFillStyle style, const TBrushPaint& brush) {
    switch (brush.style) {
    case bsSolid: return Fill(image, seed, pixel, style, SolidPaint{brush.pixel}, nullptr);
    case bsFDiagonal:
    case bsBDiagonal:
        if (brush.hatch != THatch{})
            return Fill(image, seed, pixel, style, ScaledHatchPaint{brush.pixel, brush.style, brush.hatch}, nullptr);
        return Fill(image, seed, pixel, style, HatchPaint{brush.pixel, brush.style}, nullptr);
    case bsClear: break;
    }
    return {};
}
