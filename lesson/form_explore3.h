#pragma once
// The third problem's exploration: the figure of the lesson's last scenes in
// one coordinate system, with D moved up and down (CD, and the slope of BD)
// by a track bar beside the figure or by dragging D, and C moved left and
// right (BC) by a track bar below it or by dragging C. G, H, I, P and Q are
// placed as the lesson places them, so that the area of BCQP has the value
// of the length of CD; where BC is shorter than one unit, BD and HG are
// prolonged to meet, as the lesson's last scene draws them. The hint panel
// shows BC, CD, the slope of BD and BP, which are equal, and the area.

#include "explore_form.h"
#include "figure_styles.h"
#include "ranged_control.h"

class TFormExplore3 : public TExploreForm {
public:
    TFormExplore3();

    // Controls of the form description.
    TTrackBar* TrackBarD = nullptr;
    TTrackBar* TrackBarC = nullptr;

    void TrackBarChange(TObject* Sender);

    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void ImageMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) override;
    void ImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

    // The point that a drag moves.
    enum class TDragged { None, PointD, PointC };

    // Read access for the tests.
    TRealPoint A() const { return FA; }
    TRealPoint B() const { return FB; }
    TRealPoint C() const { return FC; }
    TRealPoint D() const { return FD; }
    const TFigure3Points& Points() const { return FPoints; }
    TDragged Dragged() const { return FDragged; }
    // Whether the figure takes the form where BC is shorter than one unit.
    bool Prolonged() const { return FProlonged; }
    // The canvas pixel of a point of the figure.
    TPoint PixelOf(TRealPoint p) const;

    // The system's unit in world lengths, and the bars' steps: CD is
    // TrackBarD's position and BC TrackBarC's, in tenths of the unit.
    static constexpr double kSystemUnit = 2;
    static constexpr int32_t kStepsPerUnit = 10;
    // B's world point, which stays; A, C and D follow the bars.
    static constexpr TRealPoint kB{2, 2};
    // How far the figure reaches, labels included, at every position of
    // the bars.
    static constexpr TPoint kExtent{440, 570};

private:
    void NameSliders() override;
    // Places the points for the bars' positions, draws the figure and
    // writes the numbers.
    void Redraw() override;
    // The bar's position nearest to a world length from B, in the bar's
    // range.
    static int32_t PositionAt(const TTrackBar& bar, double length);

    TRealPoint FA, FB, FC, FD;
    TFigure3Points FPoints;
    bool FProlonged = false;
    TDragged FDragged = TDragged::None;
};
