#pragma once
// Translation of Qt's keys, modifiers and mouse buttons to virtual key codes
// and shift states. Internal to the Qt backend.

#include "events.h"

#include <Qt>

// The virtual key code of a Qt key; VK_OTHER for any key without one.
Word KeyFromQt(int qtKey);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
