#include "button.h"

#include "dispatch.h"
#include "backend.h"

TButton::TButton(TWinControl* owner) : TWinControl(owner, Backend().CreateButtonPeer(*this)) {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<TButtonPeer*>(Peer())->SetCaption(caption);
}

void TButton::Click() {
    if (OnClick) Dispatch([this] { OnClick(this); });
}
