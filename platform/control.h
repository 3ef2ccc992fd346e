#pragma once
// Controls: the base of every visible component. Each control is shown by a
// native peer that its backend makes (see peer.h), but its layout follows
// this layer's rules: aligned children take room in the order top, bottom,
// left, right, client; hidden ones take none; anchored children keep their
// distances to the anchored edges. Layout is recomputed at once whenever a
// bound, a parent, an alignment or the visibility changes, so sizes are
// right straight after an assignment.

#include "canvas.h"
#include "events.h"
#include "peer.h"

#include <memory>
#include <string>
#include <vector>

class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };


enum TAnchorKind : uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = uint8_t;

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    std::string Name;
    int32_t Tag = 0;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    void SetLeft(int32_t v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int32_t v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int32_t v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int32_t v) { SetBounds(left_, top_, width_, v); }

    int32_t TabOrder = 0;

    // The control's own font; until one is set, the parent's applies.
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    // The font the control shows: its own, or the nearest ancestor's. The
    // peer is told it whenever it changes, by either.
    const TFont& EffectiveFont() const;

    // Position of this control's top-left corner in the given ancestor.
    TPoint PositionIn(const TControl* ancestor) const;

    // What assistive technology is told of the control: a short name and a
    // description. A change of either is announced.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);
    // arDefault leaves the role to the toolkit (buttons keep theirs). The
    // peer is told the role when the control is placed and whenever its
    // children change, which can change it.
    virtual TAccessibleRole AccessibleRole() const { return arDefault; }

    // A hint shown when the pointer rests on the control.
    void SetHint(const std::string& hint);

    // What every peer shows goes through this; each kind of control keeps
    // its own peer as that kind too, for what only that kind shows.
    TControlPeer* Peer() const { return peer_.get(); }

    // The theme changed (theme.h): the peer is told its colours again, in
    // the theme's, and so are the children's.
    virtual void ThemeChanged();

protected:
    // The owner (may be null) takes ownership of the control, which its
    // backend's peer shows. The control owns the peer, which the backend
    // made for it by the typed call of its kind (backend.h).
    TControl(TWinControl* owner, std::unique_ptr<TControlPeer> peer);
    virtual void BoundsChanged() {}
    // The effective font changed (and the peer has been told).
    virtual void FontChanged() {}
    // The parent's colour changed, or the parent did.
    virtual void ParentColorChanged() {}
    // The screen's device pixels per control pixel changed, or the control
    // came to a parent on another screen.
    virtual void ScreenScaleChanged(double) {}
    // Moves the peer to the control's bounds.
    virtual void ApplyGeometry();
    // Tells the peer the effective font where it changed, and does the same
    // for the children that inherit it.
    virtual void UpdateEffectiveFont();
    // The colour of the nearest ancestor that has one.
    TColor ParentColor() const;

private:
    friend class TWinControl;
    friend class TForm;
    std::unique_ptr<TControlPeer> peer_;
    TWinControl* owner_ = nullptr;
    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    bool visible_ = true;
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TFont font_;
    bool parentFont_ = true;
    // The effective font the peer was last told, once told.
    TFont shownFont_;
    bool fontShown_ = false;
    // Distances kept by right and bottom anchors.
    int32_t anchorRight_ = 0, anchorBottom_ = 0;
    bool anchorsRecorded_ = false;
    void RecordAnchors();
};

// A control that can hold child controls and the keyboard focus.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // Tab stops take the focus from the keyboard; others only when clicked
    // or told to.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);

    // The colour the control shows, which children without one of their own
    // show beyond what they draw.
    virtual TColor Color() const { return clBtnFace; }

    // The screen's device pixels per control pixel where the control is
    // shown: 1, 1.25, 2, ... as its form's window reports it.
    double ScreenScale() const { return screenScale_; }

    // A caption inside now takes another height: passed up to the form,
    // whose layout may size panels by their captions.
    virtual void CaptionHeightChanged() {
        if (Parent()) Parent()->CaptionHeightChanged();
    }

    const std::vector<TControl*>& Controls() const { return children_; }

    // The area children are laid out in, inside borders and bevels.
    virtual TRect ClientRect() const;

    // Recomputes the places of aligned and anchored children.
    void Realign();

    bool CanFocus() const;
    void SetFocus();
    bool Focused() const;

    // Whether the keyboard presses the control (a button does): Enter on it
    // when it is focused, or a Space that the form's key handler let pass.
    // Press does what the key does.
    virtual bool Pressable() const { return false; }
    virtual void Press() {}
    // Whether the focused control takes a key itself before the form's
    // dialog keys (a track bar takes its arrows, Page Up and Page Down, Home
    // and End, as a slider does): it acts on the key and returns true.
    virtual bool TakeKey(Word) { return false; }

protected:
    TWinControl(TWinControl* owner, std::unique_ptr<TControlPeer> peer);
    void BoundsChanged() override { Realign(); }
    void UpdateEffectiveFont() override;
    void ScreenScaleChanged(double scale) override;
    void ThemeChanged() override;
    // Tells the children that the colour they show beyond themselves changed.
    void ColorChanged();

private:
    friend class TControl;
    void Adopt(TControl* owned);
    void Disown(TControl* owned);
    void AddChild(TControl* child);
    void RemoveChild(TControl* child);

    bool realigning_ = false;
    bool tabStop_ = false;
    double screenScale_ = 1.0;
    std::vector<TControl*> children_;
    std::vector<TControl*> owned_;  // deleted with this control, newest first
};
