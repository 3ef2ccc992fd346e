#pragma once
// What a backend supplies for each control: a native peer that shows it (a
// widget on the desktop, a window on Windows, an element in a web page)
// where the component model's layout puts it. There is one small peer
// interface per kind of control. The model tells its peer every property it
// shows through these setters, whenever it changes, and the peer shows what
// it was told: it never reads the model while painting. Input goes the other
// way, through one operation of the control (TButton::Click,
// TImage::MouseDown, TTrackBar::Moved, TScrollBar::Step, ...), which maps
// and dispatches it.

#include "data_table.h"
#include "bitmap.h"
#include "caption_fit.h"
#include "colors.h"
#include "graphics_types.h"

#include <string>
#include <vector>

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TOrientation { orHorizontal, orVertical };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// What a control is to assistive technology: the toolkit's own (arDefault),
// a pane that holds controls, a piece of text, or a graphic.
enum TAccessibleRole { arDefault, arPane, arText, arGraphic };

// What every peer shows.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;

    // Placement in the parent's peer, in the parent's client coordinates.
    virtual void SetParent(TControlPeer* parent) = 0;
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;

    // The font the control shows: its own, or the one it inherits.
    virtual void SetFont(const TFont& font) = 0;
    // A hint shown when the pointer rests on the control.
    virtual void SetHint(const std::string& hint) = 0;

    // Keyboard focus. A control that is no tab stop takes the focus only when
    // clicked or told to.
    virtual void SetTabStop(bool tabStop) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;

    // What assistive technology is told. A change of name or description is
    // announced, whole: the desktop's accessibility services announce a
    // changed description as it is, and the page says the same words.
    virtual void SetAccessibleRole(TAccessibleRole role) = 0;
    virtual void SetAccessibleName(const std::string& name) = 0;
    virtual void SetAccessibleDescription(const std::string& description) = 0;
};

// One 1-pixel bevel frame: its top and left lines in `light`, its bottom and
// right lines in `dark`; the dark lines take the two corners where they meet
// the light ones.
struct TBevelFrame {
    TColor light = clWhite;
    TColor dark = clBlack;
    bool operator==(const TBevelFrame&) const = default;
};

// A panel's look: its face, its bevel frames drawn inside its edge (outer
// first) and how wide each is, and where its caption's lines sit across
// their places.
struct TPanelLook {
    TColor face = clBtnFace;
    std::vector<TBevelFrame> frames;
    // A frame's width in control pixels: one control pixel, drawn as a
    // whole number of device pixels at the screen's scale (see
    // BevelDevicePixels in panel.h).
    double frameWidth = 1.0;
    TAlignment alignment = taCenter;
    bool operator==(const TPanelLook&) const = default;
};

// Whether a change of a panel's caption is read out as it happens (a polite
// live region), or is read only where the reader comes to it: numbers that
// follow every step of a slider are said once the learner pauses, by the
// figure that shows them.
enum class TCaptionLive { Polite, Off };

class TPanelPeer : public TControlPeer {
public:
    virtual void SetLook(const TPanelLook& look) = 0;
    // The caption as it is to be drawn: its font and lines, each line in its
    // place, vertically centred there and aligned across it as the look says.
    virtual void SetCaption(const TCaptionLayout& layout) = 0;
    // Whether a new caption is read out as it comes; a panel of text only.
    virtual void SetCaptionLive(TCaptionLive live) = 0;
};

class TButtonPeer : public TControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
};

// Whose a one-finger drag on a picture is: the page's (it pans a zoomed
// page, as on any page) or the picture's (it moves what the figure lets the
// learner move, as the mouse does). Two fingers always pan and zoom.
enum class TTouchDrag { Page, Picture };

// A picture: the bitmap shown at its top left, and the background colour
// beyond it.
class TImagePeer : public TControlPeer {
public:
    // The bitmap to show, owned by the model and alive as long as the
    // control; null until the control has a canvas. `shown` is the control
    // pixels per bitmap pixel: where the model's rule says that this makes
    // one bitmap pixel one device pixel of the screen (ShownOneToOne in
    // image.h), it is shown so, unfiltered; otherwise it is shown smoothly
    // scaled to that size.
    virtual void SetBitmap(const TBitmap* bitmap, double shown) = 0;
    // A rectangle of the bitmap changed.
    virtual void BitmapChanged(const TRect& r) = 0;
    virtual void SetBackground(TColor color) = 0;
    // The figure's numbers as a table, beside the accessible description
    // that says them in words; an empty table for none. A backend whose
    // screen readers take no table leaves it to the description.
    virtual void SetDataTable(const TDataTable& table) = 0;
    // Whose a one-finger drag is. The desktops make the mouse's moves of
    // the first finger themselves, so only the page tells them apart.
    virtual void SetTouchDrag(TTouchDrag drag) = 0;
};

// Track bars and scroll bars.
class TRangedPeer : public TControlPeer {
public:
    // The range and the position, shown without an event.
    virtual void SetRange(int32_t min, int32_t max, int32_t position) = 0;
    virtual void SetOrientation(TOrientation orientation) = 0;
    // How far a line step and a page step move, and the thumb's share of the
    // range (0: the native default).
    virtual void SetSteps(int32_t line, int32_t page, int32_t thumb) = 0;
    // The position in words, for assistive technology: the slider's value
    // text where the platform has one, else its description.
    virtual void SetValueText(const std::string& text) = 0;
};

// A form's window (the viewport in a browser).
class TFormPeer : public TControlPeer {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetColor(TColor color) = 0;
    // Shows the window maximised, which on the desktop first takes the
    // screen's available area; or in the normal state at the given place;
    // or minimised.
    virtual void ShowMaximized() = 0;
    virtual void ShowNormal(const TRect& geometry) = 0;
    virtual void ShowMinimized() = 0;
    // The normal state's place after the window system restored the window.
    virtual void SetGeometry(const TRect& geometry) = 0;
    // The window's place on the screen.
    virtual TRect Geometry() const = 0;
    virtual void Activate() = 0;
    virtual void Close() = 0;
    virtual void SetMinimumSize(int32_t width, int32_t height) = 0;
};

// A timer's clock (timer.h): not a control, but supplied by the backend as
// the peers are. Once started, it reports each interval to its timer
// (TTimer::Elapsed) until it is stopped; a start while it counts starts
// the count anew.
class TTimerPeer {
public:
    virtual ~TTimerPeer() = default;
    virtual void Start(int32_t milliseconds) = 0;
    virtual void Stop() = 0;
};
