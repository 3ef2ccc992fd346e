#include "form.h"

#include "backend.h"
#include "dispatch.h"
#include "system_keys.h"
#include "theme.h"

#include <algorithm>
#include <functional>
#include <utility>

TForm::TForm() : TForm(Backend().CreateFormPeer(*this).release()) {}

TForm::TForm(TFormPeer* window) : TWinControl(nullptr, std::unique_ptr<TControlPeer>(window)), window_(*window) {
    Window().SetAccessibleRole(AccessibleRole());
    SetColor(clBtnFace);
    FollowTheme(*this);
}

namespace {
TFormWatch gWatch;
}  // namespace

void WatchForms(TFormWatch watch) { gWatch = std::move(watch); }

TForm::~TForm() {
    UnfollowTheme(*this);
    if (gWatch.destroyed) gWatch.destroyed(*this);
}

void TForm::WindowClosed() {
    shown_ = false;
    closed_ = true;
    if (gWatch.closed) gWatch.closed(*this);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Window().SetCaption(caption);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    Window().SetColor(CurrentTheme().Face(color));
    ColorChanged();
}

void TForm::ThemeChanged() {
    Window().SetColor(CurrentTheme().Face(color_));
    TWinControl::ThemeChanged();
}

void TForm::SetClientSize(int32_t width, int32_t height) {
    designWidth_ = width;
    designHeight_ = height;
    if (!shown_) SetBounds(Left(), Top(), width, height);
}

void TForm::SetMinimumClientSize(int32_t width, int32_t height) {
    minWidth_ = std::max(width, 0);
    minHeight_ = std::max(height, 0);
    Window().SetMinimumSize(minWidth_, minHeight_);
}

namespace {

// The windowed controls below `parent` in tab order: each parent's children
// by their TabOrder, each followed by its own children.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> children;
    for (TControl* child : parent->Controls())
        if (auto* wc = dynamic_cast<TWinControl*>(child)) children.push_back(wc);
    std::stable_sort(children.begin(), children.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
    for (TWinControl* wc : children) {
        out.push_back(wc);
        CollectTabOrder(wc, out);
    }
}

// The controls that Tab visits, in tab order.
std::vector<TWinControl*> TabStops(const TWinControl* root) {
    std::vector<TWinControl*> all, stops;
    CollectTabOrder(root, all);
    for (TWinControl* wc : all)
        if (wc->TabStop() && wc->CanFocus()) stops.push_back(wc);
    return stops;
}

// The window's place in the normal state: the design size, centred on the
// screen when the form asks for it.
TRect NormalGeometry(const TForm& form) {
    const int32_t width = form.DesignClientWidth() > 0 ? form.DesignClientWidth() : form.Width();
    const int32_t height = form.DesignClientHeight() > 0 ? form.DesignClientHeight() : form.Height();
    TRect normal{form.Left(), form.Top(), form.Left() + width, form.Top() + height};
    if (form.Position == poScreenCenter) {
        // Centred as Qt centres: on the middle pixel of the screen area.
        const TRect screen = Backend().ScreenArea();
        const int32_t cx = screen.Left + (screen.Width() - 1) / 2, cy = screen.Top + (screen.Height() - 1) / 2;
        normal.Left = cx - (width - 1) / 2;
        normal.Top = cy - (height - 1) / 2;
        normal.Right = normal.Left + width;
        normal.Bottom = normal.Top + height;
    }
    return normal;
}

}  // namespace

void TForm::Show() {
    if (closed_) return;
    shown_ = true;
    if (windowState_ == wsMaximized) Window().ShowMaximized();
    else Window().ShowNormal(NormalGeometry(*this));
    // The first visible tab stop takes the focus.
    const std::vector<TWinControl*> stops = TabStops(this);
    if (!stops.empty()) stops.front()->SetFocus();
    Window().Activate();
}

bool TForm::IsShown() const { return shown_; }

void TForm::Close() { Window().Close(); }

void TForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    if (!shown_) return;
    switch (state) {
    case wsMaximized: Window().ShowMaximized(); break;
    case wsMinimized: Window().ShowMinimized(); break;
    case wsNormal: Window().ShowNormal(NormalGeometry(*this)); break;
    }
}

void TForm::WindowStateChanged(TWindowState state) {
    if (state == windowState_) return;
    const bool restored = windowState_ == wsMaximized && state == wsNormal;
    windowState_ = state;
    if (restored) Window().SetGeometry(NormalGeometry(*this));
}

void TForm::ApplyGeometry() {
    // The window system owns a shown window's place; before that the
    // geometry is applied when the window is shown.
}

void TForm::LayOut(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Captions set anew on the way are followed at the end.
    layingOut_ = true;
    if (TCompactLayout::Suits(minWidth_, width_, height_)) compact_.Enter(*this);
    else compact_.Leave();
    Realign();
    if (compact_.Arrange()) Realign();
    layingOut_ = false;
}

void TForm::CaptionHeightChanged() {
    // The compact layout grows text panels to their captions. A handler
    // may set several captions: the form is arranged once, after it.
    if (!compact_.Active() || arrangePending_ || layingOut_) return;
    arrangePending_ = true;
    AfterEvent([this] {
        arrangePending_ = false;
        if (!compact_.Arrange()) return;
        Realign();
        if (OnResize && (placed_ || !shown_)) OnResize(this);
    });
}

void TForm::LayOutWithoutWindow(int32_t width, int32_t height) {
    LayOut(width, height);
    if (OnResize) Dispatch([this] { OnResize(this); });
}

void TForm::WindowResized(int32_t width, int32_t height) {
    if (!shown_) return;
    const TRect g = Window().Geometry();
    left_ = g.Left;
    top_ = g.Top;
    LayOut(width, height);
    if (placed_ && OnResize) Dispatch([this] { OnResize(this); });
}

void TForm::WindowPlaced(int32_t width, int32_t height) {
    if (!shown_ || placed_) return;
    placed_ = true;
    WindowResized(width, height);
}

TWinControl* TForm::ActiveControl() const {
    TWinControl* found = nullptr;
    std::function<void(const TWinControl*)> search = [&](const TWinControl* c) {
        for (TControl* child : c->Controls()) {
            if (found) return;
            if (auto* wc = dynamic_cast<TWinControl*>(child)) {
                if (wc->Focused()) found = wc;
                else search(wc);
            }
        }
    };
    search(this);
    return found;
}

void TForm::MoveFocus(bool forward, bool tabStopsOnly) {
    TWinControl* current = ActiveControl();
    // Tab moves among all tab stops of the form; arrows among the focused
    // control's siblings, tab stops or not.
    std::vector<TWinControl*> candidates;
    if (tabStopsOnly) {
        candidates = TabStops(this);
    } else if (current && current->Parent()) {
        for (TControl* sibling : current->Parent()->Controls()) {
            auto* wc = dynamic_cast<TWinControl*>(sibling);
            if (wc && wc->CanFocus()) candidates.push_back(wc);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
    }
    if (candidates.empty()) return;
    auto it = std::find(candidates.begin(), candidates.end(), current);
    TWinControl* next;
    if (it == candidates.end()) next = forward ? candidates.front() : candidates.back();
    else if (forward) next = (it + 1 == candidates.end()) ? candidates.front() : *(it + 1);
    else next = (it == candidates.begin()) ? candidates.back() : *(it - 1);
    next->SetFocus();
}

bool TForm::RouteKey(Word key, TShiftState shift) {
    // The window system's and the browser's keys are theirs.
    if (IsSystemKey(key, shift)) return false;
    const bool alt = shift.Contains(ssAlt);
    const bool ctrl = shift.Contains(ssCtrl);
    // Dialog keys act before any key event, but for those that the focused
    // control takes itself.
    if (TWinControl* focused = ActiveControl(); focused && !alt && !ctrl && focused->TakeKey(key)) return true;
    if (key == VK_TAB && !alt && !ctrl) {
        MoveFocus(!shift.Contains(ssShift), true);
        return true;
    }
    if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && !alt) {
        MoveFocus(key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    TWinControl* active = ActiveControl();
    const bool pressable = active && active->Pressable();
    if (key == VK_RETURN && pressable) {
        active->Press();
        return true;
    }
    // Every other key reaches the form's handler first; a key set to 0
    // there goes no further.
    Word k = key;
    if (KeyPreview && OnKeyDown) Dispatch([&] { OnKeyDown(this, k, shift); });
    if (k == 0) return true;
    if (k == VK_SPACE && pressable) {
        active->Press();
        return true;
    }
    // Nothing took the key: it goes back to the window system.
    return false;
}

TForm::TFieldResult TForm::AssignField(const std::string& name, TControl* control) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return TFieldResult::NoField;
    return it->second(control) ? TFieldResult::Stored : TFieldResult::WrongClass;
}

namespace {
template <class M>
const typename M::mapped_type* Find(const M& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

const TNotifyEvent* TForm::FindNotifyMethod(const std::string& name) const { return Find(notifyMethods_, name); }
const TKeyEvent* TForm::FindKeyMethod(const std::string& name) const { return Find(keyMethods_, name); }
const TScrollEvent* TForm::FindScrollMethod(const std::string& name) const { return Find(scrollMethods_, name); }
