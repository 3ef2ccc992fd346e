#include "flood_fill.h"

#include "pixel_rows.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kColorBits = 0x00FFFFFFu;

// One bit per pixel: the pixels already reported. Runs are always marked
// whole, so a set bit means the whole run around it is done.
class VisitedMask {
public:
    VisitedMask(int32_t width, int32_t height)
        : wordsPerRow_((static_cast<size_t>(width) + 63) / 64), bits_(wordsPerRow_ * static_cast<size_t>(height)) {}

    bool Test(int32_t x, int32_t y) const {
        return (bits_[Index(x, y)] >> (x & 63)) & 1u;
    }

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

// A run already reported whose neighbour rows are still to be searched.
// It was found from row y - dir, in the run parentLeft .. parentEnd - 1 there.
struct PendingRun {
    int32_t y, left, end;
    int32_t parentLeft, parentEnd;
    int32_t dir;
};

template <TFillStyle Style>
struct Match {
    uint32_t color;
    bool operator()(uint32_t pixel) const {
        if constexpr (Style == fsSurface) return ((pixel ^ color) & kColorBits) == 0;
        else return ((pixel ^ color) & kColorBits) != 0;
    }
};

// The first x >= from whose pixel does not match, or `width`. Whole blocks
// are tested first without an early exit, which the compiler vectorises.
template <class M>
int32_t MatchingEnd(const uint32_t* row, int32_t from, int32_t width, M match) {
    constexpr int32_t kBlock = 16;
    int32_t x = from;
    while (x + kBlock <= width) {
        bool all = true;
        for (int32_t k = 0; k < kBlock; ++k) all &= match(row[x + k]);
        if (!all) break;
        x += kBlock;
    }
    while (x < width && match(row[x])) ++x;
    return x;
}

template <class M>
int32_t MatchingStart(const uint32_t* row, int32_t from, M match) {
    int32_t x = from;
    while (x > 0 && match(row[x - 1])) --x;
    return x;
}

template <TFillStyle Style>
class Search {
public:
    Search(QImage& image, uint32_t pixel, const TSpanVisitor& visit)
        : rows_(image), match_{pixel}, visited_(rows_.Width(), rows_.Height()), visit_(visit),
          bounds_{rows_.Width(), rows_.Height(), 0, 0} {}

    TRect Run(TPoint seed) {
        const uint32_t* row = rows_.Row(seed.Y);
        if (!match_(row[seed.X])) return {};
        const int32_t left = MatchingStart(row, seed.X, match_);
        const int32_t end = MatchingEnd(row, seed.X + 1, rows_.Width(), match_);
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
        visit_(y, left, end);
    }

    // Finds the runs of row y that touch pixels from .. to - 1 and are not
    // reported yet, reports them and stacks them, going on in parent.dir
    // with parent.left .. parent.end as their parent run.
    //
    // Only pixels that were never reported can have changed colour, so an
    // unreported matching pixel has its colour from before the search; and
    // as runs are reported whole, the run around it holds no reported pixel.
    void SearchRow(int32_t y, int32_t from, int32_t to, const PendingRun& parent) {
        if (y < 0 || y >= rows_.Height() || from >= to) return;
        const uint32_t* row = rows_.Row(y);
        int32_t x = from;
        while (x < to) {
            if (!match_(row[x]) || visited_.Test(x, y)) {
                ++x;
                continue;
            }
            // When x > from, the pixel left of x did not match: a reported
            // one there would belong to this run, which is not reported. So
            // the run can reach further left only from `from`.
            const int32_t left = x == from ? MatchingStart(row, x, match_) : x;
            const int32_t end = MatchingEnd(row, x + 1, rows_.Width(), match_);
            Report(y, left, end);
            stack_.push_back({y, left, end, parent.left, parent.end, parent.dir});
            x = end + 1;
        }
    }

    TPixelRows rows_;
    Match<Style> match_;
    VisitedMask visited_;
    const TSpanVisitor& visit_;
    std::vector<PendingRun> stack_;
    TRect bounds_;
};

}  // namespace

TRect FloodVisit(QImage& image, TPoint seed, uint32_t pixel, TFillStyle style, const TSpanVisitor& visit) {
    if (seed.X < 0 || seed.Y < 0 || seed.X >= image.width() || seed.Y >= image.height()) return {};
    if (style == fsSurface) return Search<fsSurface>(image, pixel, visit).Run(seed);
    return Search<fsBorder>(image, pixel, visit).Run(seed);
}
