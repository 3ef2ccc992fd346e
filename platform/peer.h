#pragma once
// What a backend supplies for each control: a native peer that shows it (a
// widget on the desktop, an element in a web page) where the component
// model's layout puts it. The model tells its peer what changed; the peer
// reports input back through the control's public operations.
//
// Operations a kind of control has no use for do nothing.

#include "canvas.h"
#include "caption_fit.h"
#include "graphics_types.h"

#include <string>

class TControlPeer {
public:
    virtual ~TControlPeer() = default;

    // Placement in the parent's peer, in the parent's client coordinates.
    virtual void SetParent(TControlPeer* parent) = 0;
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;

    virtual void SetFont(const TFont& font) = 0;
    // A button's caption; a window's title.
    virtual void SetText(const std::string&) {}
    // A panel's caption as it is to be drawn: its font, lines and line
    // height, decided by the model for the panel's present width.
    virtual void SetCaptionLayout(const TCaptionLayout&) {}
    virtual void SetHint(const std::string&) {}
    // The look changed as a whole (a panel's caption, colour or bevels), or
    // in one rectangle (a picture's bitmap).
    virtual void Repaint() {}
    virtual void Repaint(const TRect&) {}

    // Keyboard focus. A control that is no tab stop takes the focus only when
    // clicked or told to.
    virtual void SetTabStop(bool) {}
    virtual void SetFocus() {}
    virtual bool HasFocus() const { return false; }

    // What assistive technology is told; a change is announced.
    virtual void SetAccessibleName(const std::string&) {}
    virtual void SetAccessibleDescription(const std::string&) {}

    // Ranged controls: the range and the position, shown without an event;
    // and the direction they run in.
    virtual void SetRange(int32_t, int32_t, int32_t) {}
    virtual void SetVertical(bool) {}
};

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// A form's window (a page region in a browser).
class TFormPeer : public TControlPeer {
public:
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
    virtual void SetColor(TColor color) = 0;
};
