#pragma once
// The second problem's exploration: rectangle ABCD stays where it is on the
// screen while a track bar changes the unit of the coordinate system, from
// a quarter of a world unit to eight; grid and axes follow the unit. The
// hint panel shows BC, CD and the area in that unit, and which of the
// area's value and CD's value is the larger: it turns where BC measures 1.

#include "explore_form.h"
#include "ranged_control.h"

class TFormExplore2 : public TExploreForm {
public:
    TFormExplore2();

    TTrackBar* TrackBarUnit = nullptr;

    void TrackBarUnitChange(TObject* Sender);

    // The system's unit in world units: Position / kStepsPerUnit.
    double SystemUnit() const;
    static constexpr int32_t kStepsPerUnit = 4;

private:
    void NameSliders() override;
    void Redraw() override;
};
