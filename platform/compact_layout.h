#pragma once
// The form's layout for small screens, which the form's description does
// not have (see TLayoutPolicy in form.h). Where the window is narrower than
// the form's least width, or taller than it is wide (a phone, a tablet held
// upright), the form's own layout would cut its texts into a strip beside
// the figure. There the form rearranges its controls in the model itself,
// so that the model's rules still decide everything drawn (captions fitted
// and wrapped to the width, the picture scaled to its control, the mouse
// mapped back):
//
//  - a column of buttons (controls the keyboard presses) at the side
//    becomes a bar at the foot, with its buttons side by side as touch
//    targets; the buttons that are tab stops (the main actions, which the
//    keys reach) are the larger;
//  - panels of text span the width and grow to the height of their caption
//    as the model lays it out for that width;
//  - the rest (the picture) takes the room between them and the bar.
//
// Leaving the small screen puts every moved control back where it was. The
// layout works on any windowed control and its children; the form holds one.

#include "control.h"

#include <vector>

class TPanel;

class TCompactLayout {
public:
    // Whether a client area of this size takes the layout for small
    // screens, for a control whose layout needs at least `leastWidth`.
    static bool Suits(int32_t leastWidth, int32_t width, int32_t height);

    bool Active() const { return active_; }
    // Moves the column among the root's children to the foot and frees its
    // buttons; nothing when already active.
    void Enter(TWinControl& root);
    // Puts every moved control back; nothing when not active.
    void Leave();
    // Places the bar's buttons for the bar's present width, and gives each
    // text panel the height its caption needs. Returns true when a text
    // panel's height changed, so that the form must be laid out again.
    bool Arrange();

private:
    struct TPlacement {
        TControl* control;
        TAlign align;
        TAnchors anchors;
        int32_t left, top, width, height;
    };
    void Save(TControl* control);
    void CollectBar(TWinControl* parent);
    void PlaceButtons();

    bool active_ = false;
    std::vector<TPlacement> saved_;  // parents before their children
    TWinControl* bar_ = nullptr;
    std::vector<TWinControl*> holders_;  // panels between the bar and a button
    std::vector<TWinControl*> main_, other_;  // the buttons
    std::vector<TPanel*> texts_;
    std::vector<int32_t> designedHeights_;  // of the text panels
};
