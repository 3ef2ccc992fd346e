#pragma once
// A one-to-one map of colours, through which a canvas paints what it is
// told to draw: the normal theme's palette leaves every colour as it is, a
// high-contrast theme's maps each of the figure's colours to one of the
// theme's.
//
// The map is one to one over all colours, so that distinct colours stay
// distinct on the bitmap (the polygon fill stops at a temporary outline
// colour and must find it alone), and a painted pixel can be read back as
// the colour that was drawn. Colours are mapped in groups of four that
// differ in the two lowest bits of red: a colour within the group of a
// listed one keeps its difference from it, so the fill's temporary colour
// of a mapped colour is the same difference away from its image.

#include "colors.h"

#include <utility>
#include <vector>

class TPalette {
public:
    // Every colour is itself.
    TPalette() = default;
    // Each `from` becomes its `to`; colours of no other listed group are
    // themselves, or take the place of a group that was mapped away. The
    // listed colours must lie in distinct groups, and so must their
    // images; otherwise std::invalid_argument is thrown.
    explicit TPalette(const std::vector<std::pair<TColor, TColor>>& pairs);

    // The painted colour of a plain colour ($00BBGGRR), and back.
    TColor Map(TColor rgb) const;
    TColor Unmap(TColor rgb) const;

    bool IsIdentity() const { return groups_.empty(); }
    bool operator==(const TPalette&) const = default;

private:
    // A group moved to another: a colour of `from`'s group becomes the
    // colour of `to`'s group with its two lowest bits xor `flip`.
    struct TMove {
        TColor from, to;
        TColor flip;
        bool operator==(const TMove&) const = default;
    };
    std::vector<TMove> groups_;
};
