#include "inked_area.h"

#include "bitmap.h"
#include "brush_fill.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Contains(const TRect& outer, const TRect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
}

}  // namespace

void TInkedArea::Add(const TRect& rect) {
    if (rect.Empty()) return;
    bounds_ = UnionRect(bounds_, rect);
    // A figure often paints over what it has just painted (a fill inside its
    // outline, a label's box): the last few rectangles are checked for it.
    const std::size_t recent = std::min<std::size_t>(rects_.size(), 4);
    for (std::size_t i = rects_.size() - recent; i < rects_.size(); ++i)
        if (Contains(rects_[i], rect)) return;
    if (rects_.size() >= kMostRects) {
        rects_.assign(1, bounds_);
        return;
    }
    rects_.push_back(rect);
}

void TInkedArea::Reset() {
    rects_.clear();
    bounds_ = TRect{};
}

TRect TInkedArea::Fill(TBitmap& image, const TBrushPaint& brush) const {
    if (rects_.size() <= 1) return rects_.empty() ? TRect{} : FillRectWithBrush(image, rects_.front(), brush);
    // The rectangles' tops and bottoms cut the rows into bands; within one
    // band every rectangle covers all of its rows or none, so the band's
    // runs are worked out once and painted on each of its rows. Pairs of
    // numbers are sorted as one 64-bit key each (the higher one first, both
    // shifted to be non-negative).
    const auto key = [](int32_t high, int32_t low) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(high) ^ 0x80000000u) << 32) |
               (static_cast<uint32_t>(low) ^ 0x80000000u);
    };
    const auto high = [](uint64_t k) { return static_cast<int32_t>(static_cast<uint32_t>(k >> 32) ^ 0x80000000u); };
    const auto low = [](uint64_t k) { return static_cast<int32_t>(static_cast<uint32_t>(k) ^ 0x80000000u); };

    std::vector<uint64_t> byTop;  // (top, index)
    std::vector<int32_t> cuts;
    byTop.reserve(rects_.size());
    cuts.reserve(rects_.size() * 2);
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        byTop.push_back(key(rects_[i].Top, static_cast<int32_t>(i)));
        cuts.push_back(rects_[i].Top);
        cuts.push_back(rects_[i].Bottom);
    }
    std::sort(byTop.begin(), byTop.end());
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<const TRect*> active;
    std::vector<uint64_t> runs;  // (left, right)
    std::size_t next = 0;
    TRect changed;
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        const int32_t top = cuts[c], bottom = cuts[c + 1];
        std::size_t kept = 0;
        for (const TRect* r : active)
            if (r->Bottom > top) active[kept++] = r;
        active.resize(kept);
        while (next < byTop.size() && high(byTop[next]) <= top) active.push_back(&rects_[low(byTop[next++])]);
        if (active.empty()) continue;
        runs.clear();
        for (const TRect* r : active) runs.push_back(key(r->Left, r->Right));
        std::sort(runs.begin(), runs.end());
        int32_t left = high(runs.front()), right = low(runs.front());
        for (const uint64_t run : runs) {
            if (high(run) > right) {
                changed = UnionRect(changed, FillRectWithBrush(image, TRect{left, top, right, bottom}, brush));
                left = high(run);
            }
            right = std::max(right, low(run));
        }
        changed = UnionRect(changed, FillRectWithBrush(image, TRect{left, top, right, bottom}, brush));
    }
    return changed;
}
