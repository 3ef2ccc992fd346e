#pragma once
// A top-level window. Its controls, property values and event bindings come
// from a form description, which the loader reads into it (form_loader.h)
// and then raises OnCreate. OnResize is raised after the controls have been
// realigned.

#include "compact_layout.h"
#include "control.h"
#include "theme.h"

#include <functional>
#include <map>
#include <string>

enum TPosition { poDesigned, poScreenCenter };

// How the form lays its controls out at a size. lpDesigned is the form
// description's own layout. lpCompact is the layout for small screens (see
// compact_layout.h), which the form takes where its window is narrower than
// its least width or taller than it is wide: a phone, a tablet held upright,
// a portrait monitor. The form chooses on every resize, whatever shows it.
enum TLayoutPolicy { lpDesigned, lpCompact };

class TForm;

// Who is told when a form's window has closed and when a form ends: the
// application, which ends the program when its main form's window closes.
struct TFormWatch {
    std::function<void(TForm&)> closed;
    std::function<void(TForm&)> destroyed;
};
// Sets the one watch over every form; an empty one for none.
void WatchForms(TFormWatch watch);

class TForm : public TWinControl, public TThemeFollower {
public:
    TForm();
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);

    TPosition Position = poDesigned;
    bool KeyPreview = false;

    TColor Color() const override { return color_; }
    void SetColor(TColor color);
    void ThemeChanged() override;

    // The layout the form took at its present size.
    TLayoutPolicy LayoutPolicy() const { return compact_.Active() ? lpCompact : lpDesigned; }
    // A panel's caption now takes another height: a layout that sizes
    // panels by their captions follows it.
    void CaptionHeightChanged() override;

    // The size of the client area in the normal window state.
    void SetClientSize(int32_t width, int32_t height);
    int32_t DesignClientWidth() const { return designWidth_; }
    int32_t DesignClientHeight() const { return designHeight_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;

    // Shows the window in its window state; a maximised window takes the
    // screen's available area before it is first shown.
    void Show();
    // Closes the window for good; it is not shown again.
    void Close();
    bool IsShown() const;

    // The control that holds the keyboard focus, or null.
    TWinControl* ActiveControl() const;

    TAccessibleRole AccessibleRole() const override { return arPane; }

    // The least size of the client area, however small the screen.
    void SetMinimumClientSize(int32_t width, int32_t height);
    int32_t MinimumClientWidth() const { return minWidth_; }
    int32_t MinimumClientHeight() const { return minHeight_; }

    // What a form description may refer to: published control fields and
    // event handler methods, by name.
    template <class T>
    void PublishField(const std::string& name, T*& field) {
        fields_[name] = [&field](TControl* c) {
            field = dynamic_cast<T*>(c);
            return field != nullptr;
        };
    }
    void PublishMethod(const std::string& name, TNotifyEvent handler) { notifyMethods_[name] = std::move(handler); }
    void PublishMethod(const std::string& name, TKeyEvent handler) { keyMethods_[name] = std::move(handler); }
    void PublishMethod(const std::string& name, TScrollEvent handler) { scrollMethods_[name] = std::move(handler); }

    // Looked up by the form description's loader. AssignField returns false
    // when there is no such field or the control is of another class.
    enum class TFieldResult { Stored, NoField, WrongClass };
    TFieldResult AssignField(const std::string& name, TControl* control) const;
    const TNotifyEvent* FindNotifyMethod(const std::string& name) const;
    const TKeyEvent* FindKeyMethod(const std::string& name) const;
    const TScrollEvent* FindScrollMethod(const std::string& name) const;

    // Keyboard routing: the layer's handling of one key press in this form.
    // Returns true when the key was consumed; a backend passes any other key
    // on to the window system or the browser, as it does the keys that are
    // theirs (system_keys.h), which no control or handler sees.
    bool RouteKey(Word key, TShiftState shift);

    // Lays the form out at the given client size and raises OnResize as a
    // window of that size would, without showing a window.
    void LayOutWithoutWindow(int32_t width, int32_t height);

    // Called by the window on a resize from the window system. Until the
    // window is placed, a resize lays the controls out but raises no
    // OnResize.
    void WindowResized(int32_t width, int32_t height);
    // Called by the window once the window system has given it the size it
    // keeps: under a window manager, once the manager has maximised it and
    // added its frame. This raises the first OnResize, at that size, so that
    // whatever the first OnResize makes is made at the window's real size.
    void WindowPlaced(int32_t width, int32_t height);
    bool IsPlaced() const { return placed_; }
    // Called by the window when the window system changes the state.
    void WindowStateChanged(TWindowState state);
    // Called by the window with the device pixels per pixel of the screen
    // it is on, when it is shown and whenever that changes: pictures are
    // then painted anew for that scale.
    void WindowScaleChanged(double scale) { ScreenScaleChanged(scale); }
    // Called by the window once it has closed, by Close or by the window
    // system (a click on its close box, Alt+F4).
    void WindowClosed();

protected:
    void ApplyGeometry() override;

private:
    // Keeps the peer, which TControl owns, as the form's window.
    explicit TForm(TFormPeer* window);
    // The window that shows the form.
    TFormPeer& Window() const { return window_; }
    void MoveFocus(bool forward, bool tabStopsOnly);
    // Takes the layout policy that the size asks for and lays the controls
    // out at it.
    void LayOut(int32_t width, int32_t height);

    TFormPeer& window_;
    std::string caption_;
    TWindowState windowState_ = wsNormal;
    TColor color_ = clBtnFace;
    int32_t designWidth_ = 0, designHeight_ = 0;
    int32_t minWidth_ = 0, minHeight_ = 0;
    bool shown_ = false;
    bool closed_ = false;  // for good: a closed window is not shown again
    bool placed_ = false;
    TCompactLayout compact_;
    bool arrangePending_ = false;
    bool layingOut_ = false;
    std::map<std::string, std::function<bool(TControl*)>> fields_;
    std::map<std::string, TNotifyEvent> notifyMethods_;
    std::map<std::string, TKeyEvent> keyMethods_;
    std::map<std::string, TScrollEvent> scrollMethods_;
};
