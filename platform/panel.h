#pragma once
// A panel: a coloured area with bevels and a one-line caption that is
// vertically centred, never wrapped and clipped at the panel's edge.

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

    // A panel that holds controls is a pane; one without is a piece of text,
    // named by its caption.
    TAccessibleRole AccessibleRole() const override { return Controls().empty() ? arText : arPane; }

private:
    std::string caption_;
    TColor color_ = clBtnFace;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    TAlignment alignment_ = taCenter;
};
