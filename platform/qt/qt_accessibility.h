#pragma once
// How the controls appear to assistive technology (screen readers): each
// control's widget keeps the role the model told it, and the accessibility
// interfaces take the role from there and list only the children that are
// shown. Internal to the Qt backend.

#include "peer.h"

class QWidget;

void SetAccessibleRole(QWidget* widget, TAccessibleRole role);

// Makes the toolkit ask for the controls' interfaces; once per application.
void InstallAccessibility();
