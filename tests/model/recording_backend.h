#pragma once
// A backend for testing the component model with no toolkit at all: each
// peer records what it was asked to show, and the backend keeps the focus
// and the errors it was asked to display.

#include "backend.h"
#include "control.h"

#include <memory>
#include <string>
#include <vector>

class TRecordingBackend;

// One peer for every kind of control, the form's window included.
class TRecordingPeer : public TFormPeer {
public:
    explicit TRecordingPeer(TRecordingBackend& backend) : backend_(backend) {}

    void SetParent(TControlPeer* parent) override { this->parent = dynamic_cast<TRecordingPeer*>(parent); }
    void SetBounds(const TRect& r) override { bounds = r; }
    void SetVisible(bool v) override { visible = v; }
    void SetFont(const TFont& f) override { font = f; }
    void SetText(const std::string& t) override { text = t; }
    void SetCaptionLayout(const TCaptionLayout& l) override { caption = l; }
    void SetHint(const std::string& h) override { hint = h; }
    void Repaint() override { ++repaints; }
    void Repaint(const TRect& r) override { repainted.push_back(r); }
    void SetTabStop(bool t) override { tabStop = t; }
    void SetFocus() override;
    bool HasFocus() const override;
    void SetAccessibleName(const std::string& n) override { accessibleName = n; }
    void SetAccessibleDescription(const std::string& d) override { accessibleDescription = d; }
    void SetRange(int32_t lo, int32_t hi, int32_t position) override { range = {lo, hi, position}; }
    void SetVertical(bool v) override { vertical = v; }

    void ShowMaximized() override { state = "maximised"; }
    void ShowNormal(const TRect& g) override {
        state = "normal";
        bounds = g;
    }
    void ShowMinimized() override { state = "minimised"; }
    void SetGeometry(const TRect& g) override { bounds = g; }
    TRect Geometry() const override { return bounds; }
    void Activate() override {}
    void Close() override { state = "closed"; }
    void SetMinimumSize(int32_t w, int32_t h) override { minimum = {w, h}; }
    void SetColor(TColor c) override { color = c; }

    TRecordingPeer* parent = nullptr;
    TRect bounds;
    bool visible = true;
    TFont font;
    std::string text, hint, accessibleName, accessibleDescription, state;
    TCaptionLayout caption;
    int repaints = 0;
    std::vector<TRect> repainted;
    bool tabStop = true;
    std::vector<int32_t> range;
    bool vertical = false;
    TPoint minimum;
    TColor color = 0;

private:
    TRecordingBackend& backend_;
};

class TRecordingBackend : public TBackend {
public:
    void Initialize(int&, char**, bool) override {}
    int Run() override { return 0; }
    void Terminate() override {}
    void ShowError(const std::string& message) override { errors.push_back(message); }
    TRect ScreenArea() const override { return TRect{0, 0, 1600, 1000}; }
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm&) override { return std::make_unique<TRecordingPeer>(*this); }
    std::unique_ptr<TControlPeer> CreatePeer(TPeerKind, TControl&) override {
        return std::make_unique<TRecordingPeer>(*this);
    }

    const TRecordingPeer* focused = nullptr;
    std::vector<std::string> errors;
};

inline void TRecordingPeer::SetFocus() { backend_.focused = this; }
inline bool TRecordingPeer::HasFocus() const { return backend_.focused == this; }

// What a control's peer was asked to show.
inline const TRecordingPeer& PeerOf(const TControl* control) {
    return dynamic_cast<const TRecordingPeer&>(*control->Peer());
}
