#include "form_explore3.h"

#include "checked_math.h"
#include "explore_texts.h"
#include "form_explore3_description.h"
#include "translation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {
// How far from D or C, in canvas pixels, a press still takes the point.
constexpr int32_t kGrabDistance = 10;
// The pixel of the world origin, and how far grid and axes reach: they hold
// the figure at every position of the bars, with I at its highest where BC
// is shortest and CD longest.
constexpr TPoint kOrigin{40, 530};
constexpr double kGridRight = 9.5, kGridTop = 12.5;
}  // namespace

TFormExplore3::TFormExplore3() : TExploreForm(texts::kExplore3, kExtent, TDrag::Point) {
    PublishField("TrackBarD", TrackBarD);
    PublishField("TrackBarC", TrackBarC);

    PublishMethod("TrackBarChange", TNotifyEvent([this](TObject* s) { TrackBarChange(s); }));

    Load(kFormExplore3Description);
}

void TFormExplore3::NameSliders() {
    TrackBarD->SetAccessibleName(Translate(texts::kExplore3SliderD));
    TrackBarC->SetAccessibleName(Translate(texts::kExplore3SliderC));
}

void TFormExplore3::TrackBarChange(TObject*) { Redraw(); }

void TFormExplore3::Redraw() {
    if (!FImage) return;
    const double k = kSystemUnit;
    // B stays; C lies BC to its right and D CD above C, as the bars say.
    const TRealPoint B = FImage->MakePoint(kB.X, kB.Y);
    const TRealPoint C = FImage->MakePoint(B.X + checked::Div(TrackBarC->Position() * k, kStepsPerUnit), B.Y);
    const TRealPoint D = FImage->MakePoint(C.X, B.Y + checked::Div(TrackBarD->Position() * k, kStepsPerUnit));
    const TRealPoint A = FImage->MakePoint(B.X, D.Y);
    const TFigure3Points p = ConstructFigure3(A, B, C, D, k);
    // G beyond C: BC is shorter than one unit, and GH meets BD prolonged.
    const bool prolonged = p.G.X > C.X;
    FA = A;
    FB = B;
    FC = C;
    FD = D;
    FPoints = p;
    FProlonged = prolonged;

    FImage->Clear();
    FFacts.Reset();
    FImage->SetUnit(40);
    FImage->SetOrigin(kOrigin.X, kOrigin.Y);
    // The labels as the lesson's third problem sets them.
    FImage->SetFontStyle(fsBold);
    FImage->SetFontSize(14);
    FImage->SetFontColor(clBlack);
    FImage->SetPenColor(clGray);
    FImage->SetPenWidth(1);
    FImage->SetPenStyle(psDot);
    FImage->DrawGridStep(-0.5, kGridRight, -0.5, kGridTop, k, k);
    FImage->SetPenColor(clBlack);
    FImage->SetPenStyle(psSolid);
    FImage->DrawAxesStep(-0.8, kGridRight + 0.3, -0.8, kGridTop + 0.3, k, k);
    DrawFigure3(*FImage, A, B, C, D);
    // ABHG in red, as the hint scene draws it, with BC blue again over its
    // outline.
    FImage->SetPenWidth(2);
    RedHatch(*FImage);
    FImage->FillPolygon({A, B, p.H, p.G});
    FImage->SetPenColor(clBlue);
    FImage->LinePt(B, C);
    // G and H are labelled on the side away from D and C, which they meet
    // where BC is one unit; beyond C, to their right, as the lesson does.
    FImage->LabelPt(p.G, prolonged ? 2 : -2, prolonged ? 0 : 2, "G");
    FImage->LabelPt(p.H, prolonged ? 2 : -2, prolonged ? 0 : -2, "H");
    // BCQP in blue, as the scene of its case draws it: where BC is shorter
    // than one unit, I with Q, and BD and HG prolonged to I, first.
    if (prolonged) {
        FImage->SetPenColor(clBlack);
        FImage->LinePt(p.I, p.Q);
        FImage->LinePt(p.I, D);
        FImage->LinePt(p.I, p.G);
    }
    BlueHatch(*FImage);
    FImage->FillPolygon({B, C, p.Q, p.P});
    FImage->LabelPt(p.P, prolonged ? 0 : -2, prolonged ? 2 : 0, "P");
    FImage->LabelPt(p.Q, prolonged ? 0 : 2, prolonged ? 2 : 0, "Q");

    TFigureFacts::TSystem& facts = FFacts.System(k);
    FFacts.Length(facts, "BC", B, C);
    FFacts.Length(facts, "CD", C, D);
    FFacts.Length(facts, "AG", A, p.G, false);
    FFacts.Area(facts, "ABHG", {A, B, p.H, p.G});
    FFacts.Compare(facts, "ABHG", "CD", false);
    FFacts.Length(facts, "BP", B, p.P, false);
    FFacts.Area(facts, "BCQP", {B, C, p.Q, p.P});
    FFacts.Compare(facts, "BCQP", "CD", false);
    const double bc = *TFigureFacts::Value(facts, "BC", false);
    const double cd = *TFigureFacts::Value(facts, "CD", false);
    const double bp = *TFigureFacts::Value(facts, "BP", false);
    const double area = *TFigureFacts::Value(facts, "BCQP", true);
    // Both axes have the same unit, so the slope in the system is the
    // world's: BC is never zero.
    const double slope = checked::Div(D.Y - B.Y, D.X - B.X);
    PanelHint->SetCaption(FillIn(Translate(texts::kExplore3Numbers), {FormatValue(bc), FormatValue(cd),
                                                                       FormatValue(slope), FormatValue(bp),
                                                                       FormatValue(area)}));
    TrackBarD->SetValueText(FillIn(Translate(texts::kExplore3WhereD), {FormatValue(cd)}));
    TrackBarC->SetValueText(FillIn(Translate(texts::kExplore3WhereC), {FormatValue(bc)}));
    FAnnouncement.Drawn(*FImage, DescribeFigureFacts(Translate(texts::kExplore3), PanelHint->Caption(), FFacts));
}

TPoint TFormExplore3::PixelOf(TRealPoint p) const {
    int32_t x = 0, y = 0;
    FImage->WorldToScreen(p.X, p.Y, x, y);
    return Point(x, y);
}

int32_t TFormExplore3::PositionAt(const TTrackBar& bar, double length) {
    const double steps = length / kSystemUnit * kStepsPerUnit;
    if (!std::isfinite(steps)) return bar.Position();
    return checked::Round(std::clamp(steps, double(bar.Min()), double(bar.Max())));
}

void TFormExplore3::ImageMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    if (Button != mbLeft) return;
    // A press away from D and C drags nothing, whatever a lost release left.
    FDragged = TDragged::None;
    // The nearer of D and C within reach takes the press.
    int64_t nearest = kGrabDistance + 1;
    for (const auto& [point, dragged] : {std::pair{FD, TDragged::PointD}, std::pair{FC, TDragged::PointC}}) {
        const TPoint at = PixelOf(point);
        // In 64 bits: a press at the ends of the Integer range is far from
        // the point, not an overflow.
        const int64_t distance = std::max(std::abs(int64_t{X} - at.X), std::abs(int64_t{Y} - at.Y));
        if (distance < nearest) {
            nearest = distance;
            FDragged = dragged;
        }
    }
}

void TFormExplore3::ImageMouseMove(TObject*, TShiftState Shift, int32_t X, int32_t Y) {
    if (FDragged == TDragged::None) return;
    // A move without the button held ends a drag whose release never came
    // (the button let go where the window did not hear it).
    if (!Shift.Contains(ssLeft)) {
        FDragged = TDragged::None;
        return;
    }
    // D follows the pointer's row up and down, C its column left and right.
    // A pointer far outside the figure puts the point at its end as one
    // just beyond the figure does, so the pointer is taken no farther away
    // than that, where its place is a number the canvas holds.
    const int32_t x0 = std::clamp<int32_t>(X, -kExtent.X, 2 * kExtent.X);
    const int32_t y0 = std::clamp<int32_t>(Y, -kExtent.Y, 2 * kExtent.Y);
    double x = 0, y = 0;
    FImage->ScreenToWorld(x0, y0, x, y);
    if (FDragged == TDragged::PointD) TrackBarD->SetPosition(PositionAt(*TrackBarD, y - kB.Y));
    else TrackBarC->SetPosition(PositionAt(*TrackBarC, x - kB.X));
}

void TFormExplore3::ImageMouseUp(TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
    FDragged = TDragged::None;
}
