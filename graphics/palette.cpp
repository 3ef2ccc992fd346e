/*
 * Builds a list of group moves once, in the constructor, then scans it in either direction: Map
 * matches the source group, Unmap the image group. A group without a move passes through, less any
 * bits above the low 24.
 */
#include "palette.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr TColor kInGroup = 3;

TColor GroupOf(TColor rgb) { return rgb & 0xFFFFFF & ~kInGroup; }

}  // namespace

TPalette::TPalette(const std::vector<std::pair<TColor, TColor>>& pairs) {
    std::vector<TColor> sources, images;
    for (const auto& [from, to] : pairs) {
        const TColor f = GroupOf(from), t = GroupOf(to);
        if (std::find(sources.begin(), sources.end(), f) != sources.end() ||
            std::find(images.begin(), images.end(), t) != images.end())
            throw std::invalid_argument("palette colours share a group");
        sources.push_back(f);
        images.push_back(t);
        // A pair that changes nothing adds no move, but its group stays in both lists, so no other
        // pair can claim it.
        if ((from ^ to) & 0xFFFFFF) groups_.push_back({f, t, (from ^ to) & kInGroup});
    }
    // The groups that were mapped onto and not away take the places of
    // those mapped away and not onto, in order, so that the whole map stays
    // one to one.
    std::vector<TColor> freed, taken;
    for (const TColor f : sources)
        if (std::find(images.begin(), images.end(), f) == images.end()) freed.push_back(f);
    for (const TColor t : images)
        if (std::find(sources.begin(), sources.end(), t) == sources.end()) taken.push_back(t);
    // Sources and images are equally many and distinct, so freed[i] exists for each taken[i].
    for (std::size_t i = 0; i < taken.size(); ++i) groups_.push_back({taken[i], freed[i], 0});
}

TColor TPalette::Map(TColor rgb) const {
    const TColor group = GroupOf(rgb);
    // For the pair 0x01 to 0xFE, flip is 3: 0x01 gives 0xFC | (1 ^ 3) = 0xFE.
    for (const TMove& move : groups_)
        if (move.from == group) return move.to | ((rgb & kInGroup) ^ move.flip);
    return rgb & 0xFFFFFF;
}

TColor TPalette::Unmap(TColor rgb) const {
    const TColor group = GroupOf(rgb);
    // The same xor undoes itself: 0xFE gives 2 ^ 3 = 1.
    for (const TMove& move : groups_)
        if (move.to == group) return move.from | ((rgb & kInGroup) ^ move.flip);
    return rgb & 0xFFFFFF;
}
