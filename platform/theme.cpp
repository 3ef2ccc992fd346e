#include "theme.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The relative luminance of an sRGB colour.
double Luminance(TColor color) {
    const TColor rgb = ColorToRgb(color);
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel((rgb >> 16) & 0xFF);
}

constexpr TColor kFigureColors[] = {clWhite, clBlack, clRed, clBlue, clGray};

// Plain colours that stand in where a theme's own fall short: bright ones
// for a dark background, dark ones for a light one.
constexpr TColor kStandIns[] = {clYellow, 0xFFFF00, clLime, 0xFF00FF, clWhite, 0x0080FF,
                                clNavy,   clMaroon, clGreen, 0x800080, clBlack, 0x004080};

// Whether two colours are told apart at a glance: one of their channels
// differs by at least half its range.
bool Apart(TColor a, TColor b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) >= 128) return true;
    return false;
}

// The first of the wanted colours, then of the stand-ins, that is far
// enough from the background, apart from `other` where one is given, and
// shares no palette group with one taken.
TColor Pick(std::initializer_list<TColor> wanted, TColor background, std::vector<TColor>& taken,
            std::optional<TColor> other = std::nullopt) {
    auto usable = [&](TColor c) {
        c = ColorToRgb(c);
        if (ContrastRatio(c, background) < kLeastFigureContrast) return false;
        if (other && !Apart(c, *other)) return false;
        return std::none_of(taken.begin(), taken.end(), [c](TColor t) { return (t & ~3) == (c & ~3); });
    };
    std::vector<TColor> candidates(wanted);
    candidates.insert(candidates.end(), std::begin(kStandIns), std::end(kStandIns));
    for (const TColor c : candidates)
        if (usable(c)) {
            taken.push_back(ColorToRgb(c));
            return ColorToRgb(c);
        }
    return taken.back();
}

TPalette FigurePaletteOf(const TThemeColors& t) {
    const TColor background = ColorToRgb(t.window);
    std::vector<TColor> taken{background};
    const TColor lines = Pick({t.windowText, t.btnText}, background, taken);
    const TColor red = Pick({t.hotLight, t.highlight, t.grayText}, background, taken);
    // The two hatches overlap: their colours are told apart as well as
    // their directions.
    const TColor blue = Pick({t.highlight, t.grayText, t.hotLight}, background, taken, red);
    const TColor gray = Pick({t.grayText, t.highlight, t.hotLight}, background, taken);
    return TPalette({{clWhite, background}, {clBlack, lines}, {clRed, red}, {clBlue, blue}, {clGray, gray}});
}

struct TThemeState {
    TTheme theme;
    std::vector<TThemeFollower*> followers;
};

TThemeState& State() {
    static TThemeState state;
    return state;
}

}  // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::span<const TColor> FigureColors() { return kFigureColors; }

TTheme::TTheme(const TThemeColors& colors)
    : contrast_(TContrast::High), colors_(colors), figure_(FigurePaletteOf(colors)) {}

TColor TTheme::Face(TColor color) const {
    if (contrast_ == TContrast::Normal) return color;
    return color == clBtnFace ? colors_.btnFace : figure_.Map(clWhite);
}

TColor TTheme::Text(TColor color) const {
    if (contrast_ == TContrast::Normal) return color;
    return figure_.Map(clBlack);
}

TPanelLook TTheme::Look(const TPanelLook& look) const {
    if (contrast_ == TContrast::Normal) return look;
    TPanelLook themed = look;
    themed.face = Face(look.face);
    // A frame in the face stays in it; bevels become lines of the text
    // colour.
    for (TBevelFrame& frame : themed.frames) {
        frame.light = frame.light == look.face ? themed.face : Text(frame.light);
        frame.dark = frame.dark == look.face ? themed.face : Text(frame.dark);
    }
    return themed;
}

const TTheme& CurrentTheme() { return State().theme; }

void ShowTheme(const TTheme& theme) {
    State().theme = theme;
    for (TThemeFollower* follower : State().followers) follower->ThemeChanged();
}

void FollowTheme(TThemeFollower& follower) { State().followers.push_back(&follower); }

void UnfollowTheme(TThemeFollower& follower) { std::erase(State().followers, &follower); }
