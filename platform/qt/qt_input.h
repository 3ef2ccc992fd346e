#pragma once
// The Qt backend's input in the component model's terms: Qt's keys,
// modifiers and mouse buttons as virtual key codes and shift states, and the
// keys of a form's window routed through the model. Internal to the Qt
// backend.

#include "events.h"

#include <QObject>
#include <Qt>

class QWidget;
class TForm;

// The virtual key code of a Qt key, the keypad's told apart by its modifier;
// VK_OTHER for any key without one.
Word KeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

// Sees every key event of the application and routes the presses in one
// form's window through the form. A key the form consumed is accepted and
// goes no further; any other is left ignored, as Qt leaves a key no widget
// took, for the system. No widget sees a key itself: the model decides what
// every key does.
class TQtKeyRouter : public QObject {
public:
    TQtKeyRouter(QWidget* window, TForm& form);
    ~TQtKeyRouter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    TForm& form_;
    // A key press the form left, while Qt offers it to the parents of the
    // widget it came to, up to the window.
    const QEvent* passing_ = nullptr;
};
