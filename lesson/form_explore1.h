#pragma once
// The first problem's exploration: the figure of the lesson's conclusion,
// with the point I moved along the diagonal BD by a track bar beside the
// figure or by dragging I itself. The question panel says what to try, the
// hint panel shows the four areas, which stay equal in pairs.

#include "button.h"
#include "explore_announcement.h"
#include "figure_facts.h"
#include "figure_styles.h"
#include "form.h"
#include "my_image.h"
#include "panel.h"
#include "ranged_control.h"

class TFormExplore1 : public TForm {
public:
    TFormExplore1();

    // Controls of the form description.
    TPanel* PanelImage = nullptr;
    TPanel* PanelToi = nullptr;
    TPanel* PanelHint = nullptr;
    TTrackBar* TrackBarPoint = nullptr;
    TPanel* PanelMain = nullptr;
    TButton* ButtonLesson = nullptr;
    TPanel* PanelClose = nullptr;
    TButton* ButtonClose = nullptr;

    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    void TrackBarPointChange(TObject* Sender);
    void ButtonLessonClick(TObject* Sender);
    void ButtonCloseClick(TObject* Sender);

    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void ImageMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void ImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

    // Read access for the tests.
    TMyImage* Image() const { return FImage; }
    const TFigure1Points& Points() const { return FPoints; }
    const TFigureFacts& Facts() const { return FFacts; }
    const TExploreAnnouncement& Announcement() const { return FAnnouncement; }
    bool Dragging() const { return FDragged >= 0; }
    // The pixel of I in each copy of the figure.
    TPoint PixelOfI(int32_t copy) const;

    // The track bar's steps: GH stands at x = B.X + Position / kStepsPerUnit.
    static constexpr int32_t kStepsPerUnit = 10;
    static constexpr int32_t kUnit = 40;
    // Where each copy of the figure has its origin.
    static constexpr TPoint kOrigins[2] = {{150, 250}, {450, 250}};

private:
    // Places the points for the track bar's position, draws both copies of
    // the figure and writes the numbers.
    void Redraw();
    // The track bar's position nearest to the world x, on the path.
    int32_t PositionAt(double x) const;

    TMyImage* FImage = nullptr;
    TFigure1Points FPoints;
    TFigureFacts FFacts;
    TExploreAnnouncement FAnnouncement;
    // The copy of the figure whose I is being dragged, or -1.
    int32_t FDragged = -1;
};
