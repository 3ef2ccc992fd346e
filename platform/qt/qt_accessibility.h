#pragma once
// How the controls appear to assistive technology (screen readers): each
// control's widget is told which control it shows, and the accessibility
// interfaces take the role from the control and list only the children that
// are shown. Internal to the platform layer.

class QWidget;
class TControl;

void RegisterAccessibleControl(QWidget* widget, TControl* control);

// Makes the toolkit ask for the controls' interfaces; once per application.
void InstallAccessibility();
