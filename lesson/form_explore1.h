#pragma once
// The first problem's exploration: the figure of the lesson's conclusion,
// with the point I moved along the diagonal BD by a track bar beside the
// figure or by dragging I itself. The question panel says what to try, the
// hint panel shows the four areas, which stay equal in pairs.

#include "explore_form.h"
#include "figure_styles.h"
#include "ranged_control.h"

class TFormExplore1 : public TExploreForm {
public:
    TFormExplore1();

    // Controls of the form description.
    TTrackBar* TrackBarPoint = nullptr;

    void TrackBarPointChange(TObject* Sender);

    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void ImageMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) override;
    void ImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

    // Read access for the tests.
    const TFigure1Points& Points() const { return FPoints; }
    bool Dragging() const { return FDragged >= 0; }
    // The pixel of I in each copy of the figure.
    TPoint PixelOfI(int32_t copy) const;

    // The track bar's steps: GH stands at x = B.X + Position / kStepsPerUnit.
    static constexpr int32_t kStepsPerUnit = 10;
    static constexpr int32_t kUnit = 40;
    // Where each copy of the figure has its origin.
    static constexpr TPoint kOrigins[2] = {{150, 250}, {450, 250}};

private:
    void NameSliders() override;
    // Places the points for the track bar's position, draws both copies of
    // the figure and writes the numbers.
    void Redraw() override;
    // The track bar's position nearest to the world x, on the path.
    int32_t PositionAt(double x) const;

    TFigure1Points FPoints;
    // The copy of the figure whose I is being dragged, or -1.
    int32_t FDragged = -1;
};
