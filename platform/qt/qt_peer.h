#pragma once
// The Qt peers: each shows one control of the component model as a widget.
// Internal to the Qt backend.

#include "qt_accessibility.h"
#include "control.h"
#include "peer.h"
#include "qt_convert.h"

#include <QAccessible>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

// What every Qt peer has: its widget.
class TQtWidgetHolder {
public:
    virtual ~TQtWidgetHolder() = default;
    virtual QWidget* Widget() const = 0;
};

// The operations every peer carries out the same way on its widget. The peer
// owns the widget; controls are deleted children first, so a widget is never
// deleted by its parent widget before its peer.
template <class Base>
class TQtPeerOf : public Base, public TQtWidgetHolder {
public:
    explicit TQtPeerOf(QWidget* widget) : widget_(widget) { widget_->hide(); }
    ~TQtPeerOf() override { delete widget_.data(); }

    QWidget* Widget() const override { return widget_; }

    void SetParent(TControlPeer* parent) override {
        auto* holder = dynamic_cast<TQtWidgetHolder*>(parent);
        widget_->setParent(holder ? holder->Widget() : nullptr);
    }
    void SetBounds(const TRect& r) override { widget_->setGeometry(r.Left, r.Top, r.Width(), r.Height()); }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    // Most widgets draw no text of their own (panels draw their caption in
    // the font of its layout): only those that do take the font.
    void SetFont(const TFont&) override {}
    void SetHint(const std::string& hint) override { widget_->setToolTip(ToQString(hint)); }
    void SetTabStop(bool tabStop) override { widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }
    void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }
    bool HasFocus() const override { return widget_->hasFocus(); }
    void SetAccessibleRole(TAccessibleRole role) override { ::SetAccessibleRole(widget_, role); }
    // A change is announced once: by the toolkit's own setter where it
    // announces one (Qt 6.4 does), else by the peer.
    void SetAccessibleName(const std::string& name) override {
        SetAccessibleText(name, &QWidget::accessibleName, &QWidget::setAccessibleName, QAccessible::NameChanged);
    }
    void SetAccessibleDescription(const std::string& description) override {
        SetAccessibleText(description, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription,
                          QAccessible::DescriptionChanged);
    }

protected:
    // Gives the widget the font and its colour, for the text it draws itself.
    void ApplyFont(const TFont& font) {
        widget_->setFont(ToQFont(font, TTextSmoothing::Antialiased));
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::WindowText, ToQColor(font.Color));
        palette.setColor(QPalette::ButtonText, ToQColor(font.Color));
        palette.setColor(QPalette::Text, ToQColor(font.Color));
        widget_->setPalette(palette);
    }

private:
    template <class Get, class Set>
    void SetAccessibleText(const std::string& text, Get get, Set set, QAccessible::Event change) {
        const QString value = ToQString(text);
        if ((widget_->*get)() == value) return;
        (widget_->*set)(value);
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0)
        QAccessibleEvent event(widget_.data(), change);
        QAccessible::updateAccessibility(&event);
#else
        (void)change;
#endif
    }

    QPointer<QWidget> widget_;
};

class TPanel;
class TButton;
class TImage;
class TTrackBar;
class TScrollBar;
class TForm;
class TTimer;

// The peers of each kind, made by the backend (qt_form.cpp, qt_panel.cpp, ...).
std::unique_ptr<TFormPeer> MakeQtFormPeer(TForm& form);
std::unique_ptr<TPanelPeer> MakeQtPanelPeer(TPanel& panel);
std::unique_ptr<TButtonPeer> MakeQtButtonPeer(TButton& button);
std::unique_ptr<TImagePeer> MakeQtImagePeer(TImage& image);
std::unique_ptr<TRangedPeer> MakeQtTrackBarPeer(TTrackBar& trackBar);
std::unique_ptr<TRangedPeer> MakeQtScrollBarPeer(TScrollBar& scrollBar);
std::unique_ptr<TTimerPeer> MakeQtTimerPeer(TTimer& timer);
