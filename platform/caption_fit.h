#pragma once
// How a panel's caption is set in the room its panel gives it. A caption
// that fits is set on one line in the panel's font. One that does not is set
// smaller, in the same face, just small enough to fit; where even the
// smallest legible size does not fit, it is wrapped at that size onto as
// many lines as it needs. Every backend draws the caption as its layout
// says, so that a caption reads the same on every screen and in every build.

#include "canvas.h"

#include <string>
#include <vector>

// The smallest character height, in pixels, at which a caption stays
// legible on a classroom screen.
inline constexpr int32_t kLegibleCaptionPixels = 11;

struct TCaptionLayout {
    TFont font;                      // the font every line is drawn in
    std::vector<std::string> lines;  // none for an empty caption
    int32_t lineHeight = 0;          // from one line's top to the next's
    // Where each line is drawn, in the panel: one line takes the whole room
    // inside the bevels; several lines form one block of lineHeight each,
    // centred in the room's height. Set by the panel (PlaceCaption).
    std::vector<TRect> places;
    bool operator==(const TCaptionLayout&) const = default;
};

// The layout of `caption` in `font` for a room `width` pixels wide, measured
// by the text rasterizer that the canvases use.
TCaptionLayout FitCaption(const std::string& caption, const TFont& font, int32_t width);

// Gives each line of `layout` its place in the room `room`, as TCaptionLayout
// describes.
void PlaceCaption(TCaptionLayout& layout, const TRect& room);

// The height that the lines of a layout take.
inline int32_t CaptionHeight(const TCaptionLayout& layout) {
    return static_cast<int32_t>(layout.lines.size()) * layout.lineHeight;
}
