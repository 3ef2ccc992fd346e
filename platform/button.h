#pragma once
// A push button. Keyboard presses are this layer's: Enter presses the focused
// button; Space reaches the form's key handler first like any other key.

#include "control.h"

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick;

    // Presses the button: raises OnClick through the dispatcher.
    void Click();

    // Enter or Space on the focused button clicks it.
    bool Pressable() const override { return true; }
    void Press() override { Click(); }

private:
    // Keeps the peer, which TControl owns, as a button's.
    TButton(TWinControl* owner, TButtonPeer* peer);

    TButtonPeer& peer_;
    std::string caption_;
};
