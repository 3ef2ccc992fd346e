#include "form.h"

#include "application.h"
#include "button.h"
#include "form_loader.h"
#include "key_map.h"
#include "qt_convert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* owner) : owner_(owner) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        qApp->installEventFilter(&keys_);
    }
    ~FormWidget() override { qApp->removeEventFilter(&keys_); }

protected:
    void resizeEvent(QResizeEvent*) override { owner_->WindowResized(width(), height()); }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates s = windowState();
            owner_->WindowStateChanged(s & Qt::WindowMaximized   ? wsMaximized
                                       : s & Qt::WindowMinimized ? wsMinimized
                                                                 : wsNormal);
        }
        QWidget::changeEvent(e);
    }

private:
    // Sees every key event of the application and routes those of this
    // window through the form.
    class KeyFilter : public QObject {
    public:
        explicit KeyFilter(FormWidget* window) : window_(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->window() != window_) return false;
            if (event->type() == QEvent::KeyPress) {
                const auto* ke = static_cast<QKeyEvent*>(event);
                window_->owner_->RouteKey(KeyFromQt(ke->key()), ShiftFromQt(ke->modifiers()));
            }
            return true;  // the layer decides what every key does
        }

    private:
        FormWidget* window_;
    };
    friend class KeyFilter;

    TForm* owner_;
    KeyFilter keys_{this};
};

TForm::TForm() : TWinControl(nullptr, new FormWidget(this)) {
    Widget()->setAutoFillBackground(true);
    SetColor(clBtnFace);
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Widget()->setWindowTitle(ToQString(caption));
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette p = Widget()->palette();
    p.setColor(QPalette::Window, ToQColor(color));
    Widget()->setPalette(p);
}

void TForm::SetClientSize(int32_t width, int32_t height) {
    designWidth_ = width;
    designHeight_ = height;
    if (!shown_) SetBounds(Left(), Top(), width, height);
}

void TForm::SetMinimumClientSize(int32_t width, int32_t height) {
    minWidth_ = std::max(width, 0);
    minHeight_ = std::max(height, 0);
    Widget()->setMinimumSize(minWidth_, minHeight_);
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
        if (wc->TabStop && wc->CanFocus()) stops.push_back(wc);
    return stops;
}

QRect AvailableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Without a window manager showMaximized() alone does not resize, so the
// window takes the available area first; its next resize already has the
// full size.
void ShowMaximized(QWidget* w) {
    w->setGeometry(AvailableArea());
    w->showMaximized();
}

// The window's place in the normal state: the design size, centred on the
// screen when the form asks for it.
QRect NormalGeometry(const TForm& form) {
    QRect normal(form.Left(), form.Top(),
                 form.DesignClientWidth() > 0 ? form.DesignClientWidth() : form.Width(),
                 form.DesignClientHeight() > 0 ? form.DesignClientHeight() : form.Height());
    if (form.Position == poScreenCenter) normal.moveCenter(AvailableArea().center());
    return normal;
}

}  // namespace

void TForm::Show() {
    QWidget* w = Widget();
    shown_ = true;
    if (windowState_ == wsMaximized) {
        ShowMaximized(w);
    } else {
        w->setGeometry(NormalGeometry(*this));
        w->show();
    }
    // The first visible tab stop takes the focus.
    const std::vector<TWinControl*> stops = TabStops(this);
    if (!stops.empty()) stops.front()->SetFocus();
    w->activateWindow();
}

bool TForm::IsShown() const { return shown_; }

void TForm::Close() { Widget()->close(); }

void TForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    if (!shown_) return;
    QWidget* w = Widget();
    switch (state) {
    case wsMaximized:
        ShowMaximized(w);
        break;
    case wsMinimized:
        w->showMinimized();
        break;
    case wsNormal:
        w->showNormal();
        w->setGeometry(NormalGeometry(*this));
        break;
    }
}

void TForm::WindowStateChanged(TWindowState state) {
    if (state == windowState_) return;
    const bool restored = windowState_ == wsMaximized && state == wsNormal;
    windowState_ = state;
    if (restored) Widget()->setGeometry(NormalGeometry(*this));
}

void TForm::ApplyGeometry() {
    // The window system owns a shown window's place; before that the
    // geometry is applied when the window is shown.
}

void TForm::LayOutWithoutWindow(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    Realign();
    if (OnResize) Dispatch([this] { OnResize(this); });
}

void TForm::WindowResized(int32_t width, int32_t height) {
    if (!shown_) return;
    const QRect g = Widget()->geometry();
    left_ = g.x();
    top_ = g.y();
    width_ = width;
    height_ = height;
    Realign();
    if (OnResize) Dispatch([this] { OnResize(this); });
}

TWinControl* TForm::ActiveControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return nullptr;
    TWinControl* found = nullptr;
    std::function<void(const TWinControl*)> search = [&](const TWinControl* c) {
        for (TControl* child : c->Controls()) {
            if (found) return;
            if (auto* wc = dynamic_cast<TWinControl*>(child)) {
                if (wc->Widget() == focus) found = wc;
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
    const bool alt = shift.Contains(ssAlt);
    const bool ctrl = shift.Contains(ssCtrl);
    // Dialog keys act before any key event.
    if (key == VK_TAB && !alt && !ctrl) {
        MoveFocus(!shift.Contains(ssShift), true);
        return true;
    }
    if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && !alt) {
        MoveFocus(key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    TWinControl* active = ActiveControl();
    auto* button = dynamic_cast<TButton*>(active);
    if (key == VK_RETURN && button) {
        button->Click();
        return true;
    }
    // Every other key reaches the form's handler first; a key set to 0
    // there goes no further.
    Word k = key;
    if (KeyPreview && OnKeyDown) Dispatch([&] { OnKeyDown(this, k, shift); });
    if (k == 0) return true;
    if (k == VK_SPACE && button) button->Click();
    return true;
}

void TForm::Load(const std::string& description) {
    TFormLoader::Load(*this, description);
    if (OnCreate) Dispatch([this] { OnCreate(this); });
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
