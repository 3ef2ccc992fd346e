#include "button.h"

#include "dispatch.h"
#include "backend.h"

TButton::TButton(TWinControl* owner) : TButton(owner, Backend().CreateButtonPeer(*this).release()) {}

TButton::TButton(TWinControl* owner, TButtonPeer* peer)
    : TWinControl(owner, std::unique_ptr<TControlPeer>(peer)), peer_(*peer) {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    peer_.SetCaption(caption);
}

void TButton::Click() {
    if (OnClick) Dispatch([this] { OnClick(this); });
}
