#pragma once
// The theme the program is shown in: the normal one, or a high-contrast one
// in its system's colours. The model chooses it, once for every backend:
// from --contrast or ?contrast= where either was given, otherwise from what
// the backend reports of its system (Windows' high-contrast setting, the
// browser's forced colours or contrast preference), followed while the
// program runs. A backend only reports, and shows what it is told.
//
// How it is chosen is theme_choice.h's; this unit holds the theme itself,
// the one in use and what follows it.
//
// In a high-contrast theme the panels and windows are told the theme's
// faces and text colour, and the figure is painted through a palette that
// maps each of the lesson's colours, one to one, to a colour of the theme
// at least 3:1 against the figure's background. In the normal theme every
// colour is told and painted as it is.

#include "colors.h"
#include "palette.h"
#include "peer.h"

#include <optional>
#include <span>

enum class TContrast { Normal, High };

// The system colours of a high-contrast theme, as Windows names them; by
// default Windows' "High Contrast Black".
struct TThemeColors {
    TColor window = clBlack;         // the background of windows and of the figure
    TColor windowText = clWhite;     // text and lines on it
    TColor hotLight = clYellow;      // links
    TColor highlight = 0xFFEB1A;     // the background of what is selected
    TColor grayText = 0x3FF23F;      // text that is not available
    TColor btnFace = clBlack;        // buttons and the window's furniture
    TColor btnText = clWhite;
    bool operator==(const TThemeColors&) const = default;
};

// The least contrast of a figure's colour against its background, and the
// contrast ratio of two colours as WCAG 2.2 defines it (1 to 21).
inline constexpr double kLeastFigureContrast = 3.0;
double ContrastRatio(TColor a, TColor b);

// The colours the lesson draws its figures in, the background first.
std::span<const TColor> FigureColors();

class TTheme {
public:
    TTheme() = default;
    explicit TTheme(const TThemeColors& colors);

    TContrast Contrast() const { return contrast_; }
    const TThemeColors& Colors() const { return colors_; }
    // The figure's palette: in a high-contrast theme the background in the
    // window colour, black lines and labels in the text colour, and red,
    // blue and gray each in a colour of the theme (or, where the theme's
    // own fall short of the least contrast or meet, a plain one that does
    // not), all at least kLeastFigureContrast against the background; the
    // two hatches' colours (red's and blue's) apart at a glance too.
    const TPalette& Figure() const { return figure_; }

    // The colours a control is told: a face (a window's, a panel's) and
    // text or lines on it.
    TColor Face(TColor color) const;
    TColor Text(TColor color) const;
    TPanelLook Look(const TPanelLook& look) const;
    bool operator==(const TTheme&) const = default;

private:
    TContrast contrast_ = TContrast::Normal;
    TThemeColors colors_;
    TPalette figure_;
};

// The theme in use.
const TTheme& CurrentTheme();

// What shows the theme (every form) and is told when it changes.
class TThemeFollower {
public:
    virtual void ThemeChanged() = 0;

protected:
    ~TThemeFollower() = default;
};
void FollowTheme(TThemeFollower& follower);
void UnfollowTheme(TThemeFollower& follower);

// Makes `theme` the one in use and tells every follower. The choice is
// theme_choice.h's.
void ShowTheme(const TTheme& theme);
