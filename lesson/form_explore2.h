#pragma once
// The second problem's exploration: rectangle ABCD stays where it is on the
// screen while a track bar changes the unit of the coordinate system, from
// a quarter of a world unit to eight; grid and axes follow the unit. The
// hint panel shows BC, CD and the area in that unit, and which of the
// area's value and CD's value is the larger: it turns where BC measures 1.

#include "button.h"
#include "explore_announcement.h"
#include "figure_facts.h"
#include "form.h"
#include "my_image.h"
#include "panel.h"
#include "ranged_control.h"

class TFormExplore2 : public TForm {
public:
    TFormExplore2();

    TPanel* PanelImage = nullptr;
    TPanel* PanelToi = nullptr;
    TPanel* PanelHint = nullptr;
    TTrackBar* TrackBarUnit = nullptr;
    TPanel* PanelMain = nullptr;
    TButton* ButtonLesson = nullptr;
    TPanel* PanelClose = nullptr;
    TButton* ButtonClose = nullptr;

    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    void TrackBarUnitChange(TObject* Sender);
    void ButtonLessonClick(TObject* Sender);
    void ButtonCloseClick(TObject* Sender);

    TMyImage* Image() const { return FImage; }
    const TFigureFacts& Facts() const { return FFacts; }
    const TExploreAnnouncement& Announcement() const { return FAnnouncement; }
    // The system's unit in world units: Position / kStepsPerUnit.
    double SystemUnit() const;
    static constexpr int32_t kStepsPerUnit = 4;

private:
    void Redraw();

    TMyImage* FImage = nullptr;
    TFigureFacts FFacts;
    TExploreAnnouncement FAnnouncement;
};
