#pragma once
// A panel: a coloured area with bevels and a caption that is vertically
// centred. A caption too wide for the panel is set smaller, and below the
// legible floor wrapped (see caption_fit.h), so that it is always whole.

#include "control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TRect ClientRect() const override;

    // How the caption is drawn at the panel's present width.
    const TCaptionLayout& CaptionLayout() const { return captionLayout_; }

    // A panel that holds controls is a pane; one without is a piece of text,
    // named by its caption.
    TAccessibleRole AccessibleRole() const override { return Controls().empty() ? arText : arPane; }

protected:
    void BoundsChanged() override;
    void FontChanged() override { FitCaptionToWidth(); }

private:
    // Sets the caption anew for the panel's width and tells the peer when
    // that changes how it is drawn.
    void FitCaptionToWidth();

    std::string caption_;
    TCaptionLayout captionLayout_;
    TColor color_ = clBtnFace;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    TAlignment alignment_ = taCenter;
};
