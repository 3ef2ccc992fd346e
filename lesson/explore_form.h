#pragma once
// What the explorations' forms share: a question panel saying what to try,
// a hint panel with the numbers, the figure on the surface, the buttons to
// the lesson and out of the program, and what a screen reader hears. Each
// exploration adds its sliders, draws its figure (Redraw) and, where its
// point is dragged, takes the figure's mouse events.

#include "button.h"
#include "explore_announcement.h"
#include "figure_facts.h"
#include "form.h"
#include "my_image.h"
#include "panel.h"
#include "ranged_control.h"

class TExploreForm : public TForm {
public:
    // Controls of the form descriptions that every exploration has.
    TPanel* PanelImage = nullptr;
    TPanel* PanelToi = nullptr;
    TPanel* PanelHint = nullptr;
    TPanel* PanelMain = nullptr;
    TButton* ButtonLesson = nullptr;
    TPanel* PanelClose = nullptr;
    TButton* ButtonClose = nullptr;

    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    // The lesson opens at its first step in the exploration's place.
    void ButtonLessonClick(TObject* Sender);
    // The exploration is the main form: closing it ends the program.
    void ButtonCloseClick(TObject* Sender);

    virtual void ImageMouseDown(TObject*, TMouseButton, TShiftState, int32_t, int32_t) {}
    virtual void ImageMouseMove(TObject*, TShiftState, int32_t, int32_t) {}
    virtual void ImageMouseUp(TObject*, TMouseButton, TShiftState, int32_t, int32_t) {}

    // Read access for the tests.
    TMyImage* Image() const { return FImage; }
    const TFigureFacts& Facts() const { return FFacts; }
    const TExploreAnnouncement& Announcement() const { return FAnnouncement; }

protected:
    // The question the exploration asks (untranslated), how far its figure
    // reaches, and whether a finger or the mouse drags a point of it.
    enum class TDrag { None, Point };
    TExploreForm(const char* question, TPoint extent, TDrag drag);

    // Reads the form description, once the exploration has published its
    // own fields and methods beside the shared ones.
    void Load(const char* description);
    // The exploration's own part of OnCreate: its sliders' names.
    virtual void NameSliders() = 0;
    // Places the points for the sliders, draws the figure and writes the
    // numbers.
    virtual void Redraw() = 0;

    TMyImage* FImage = nullptr;
    TFigureFacts FFacts;
    TExploreAnnouncement FAnnouncement;

private:
    const char* question_;
    TPoint extent_;
    TDrag drag_;
};
