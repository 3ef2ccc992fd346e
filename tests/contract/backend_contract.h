#pragma once
// What every backend must show as the component model says, as one table of
// cases that each backend's tests run against its own native peers through
// a probe. A backend added later implements the probe and runs the table.

#include "form.h"

#include <string>
#include <vector>

// How a backend's tests look at what its peers show.
class TBackendProbe {
public:
    virtual ~TBackendProbe() = default;
    // Whether the control's peer is on the screen.
    virtual bool Shown(const TControl& control) = 0;
    // The control that a click at a point of the form's client area reaches,
    // or null.
    virtual const TControl* HitAt(const TForm& form, TPoint point) = 0;
    // Whether the control holds the keyboard focus after being told to take
    // it.
    virtual bool TakesFocus(TControl& control) = 0;
    // The peer's place in its parent's client area.
    virtual TRect Bounds(const TControl& control) = 0;
    // The colour (as 0x00BBGGRR) the peer shows at a point of the control.
    virtual TColor PixelAt(const TControl& control, TPoint point) = 0;
    // The least client size the form's window can be given; {0, 0} where
    // the backend has no windows.
    virtual TPoint MinimumSize(const TForm& form) = 0;
    // Presses the key, with the modifiers held, where the form's window has
    // the keyboard focus, as the system reports a key, and tells whether the
    // backend kept it from the system (true) or passed it on.
    virtual bool KeyKept(TForm& form, Word key, TShiftState shift) = 0;
    // The colour the peer shows at a device pixel of the control, at the
    // scale its window is on now.
    virtual TColor DevicePixelAt(const TControl& control, TPoint devicePixel) = 0;
};

struct TContractFailure {
    std::string caseName;  // hidden_not_drawn, bounds_as_model, ...
    std::string what;
};

// Runs every case of the table on the shown form and its controls.
std::vector<TContractFailure> CheckBackendContract(TForm& form, TBackendProbe& probe);

// The screens' scales at which every backend shows the form for the cases
// that depend on the scale.
inline constexpr double kContractScales[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

// The cases that depend on the screen's scale, at the scale the form's
// window is on now: each panel's outer bevel is as many device pixels wide
// as the model says (bevel_width_as_model).
std::vector<TContractFailure> CheckScaledContract(TForm& form, TBackendProbe& probe);
