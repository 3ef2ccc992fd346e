#include "form_explore1.h"

#include "checked_math.h"
#include "explore_texts.h"
#include "form_explore1_description.h"
#include "lesson_texts.h"
#include "translation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// How far from I, in canvas pixels, a press still takes the point.
constexpr int32_t kGrabDistance = 10;
// How far the two copies of the figure reach, labels included.
constexpr TPoint kExtent{640, 300};
}  // namespace

TFormExplore1::TFormExplore1() : TExploreForm(texts::kExplore1, kExtent, TDrag::Point) {
    PublishField("TrackBarPoint", TrackBarPoint);

    PublishMethod("TrackBarPointChange", TNotifyEvent([this](TObject* s) { TrackBarPointChange(s); }));

    Load(kFormExplore1Description);
}

void TFormExplore1::NameSliders() {
    TrackBarPoint->SetAccessibleName(Translate(texts::kExplore1Slider));
}

void TFormExplore1::TrackBarPointChange(TObject*) { Redraw(); }

void TFormExplore1::Redraw() {
    if (!FImage) return;
    TFigure1Points& p = FPoints;
    // The lesson's rectangle, with GH at the track bar's place and I where
    // GH meets the diagonal, as the lesson's first scene constructs them.
    p.A = FImage->MakePoint(-2, 3);
    p.C = FImage->MakePoint(3, 0);
    p.B = FImage->MakePoint(p.A.X, p.C.Y);
    p.D = FImage->MakePoint(p.C.X, p.A.Y);
    const double x = p.B.X + checked::Div(TrackBarPoint->Position(), kStepsPerUnit);
    p.G = FImage->MakePoint(x, p.A.Y);
    p.H = FImage->MakePoint(p.G.X, p.C.Y);
    p.I = FImage->Intersection(p.B, p.D, p.G, p.H);
    p.E = FImage->MakePoint(p.A.X, p.I.Y);
    p.F = FImage->MakePoint(p.C.X, p.I.Y);

    const std::vector<TRealPoint> aeig{p.A, p.E, p.I, p.G}, ihcf{p.I, p.H, p.C, p.F};
    const std::vector<TRealPoint> abhg{p.A, p.B, p.H, p.G}, ebcf{p.E, p.B, p.C, p.F};
    FImage->Clear();
    FFacts.Reset();
    FImage->SetFontStyle(fsBold);
    FImage->SetUnit(kUnit);
    const std::vector<TRealPoint>* pairs[2][2] = {{&aeig, &ihcf}, {&abhg, &ebcf}};
    for (int copy = 0; copy < 2; ++copy) {
        FImage->SetOrigin(kOrigins[copy].X, kOrigins[copy].Y);
        DrawFigure1(*FImage, p);
        RedHatch(*FImage);
        FImage->FillPolygon(*pairs[copy][0]);
        BlueHatch(*FImage);
        FImage->FillPolygon(*pairs[copy][1]);
    }
    FFacts.EqualAreas("AEIG", aeig, "IHCF", ihcf);
    FFacts.EqualAreas("ABHG", abhg, "EBCF", ebcf);

    PanelHint->SetCaption(FillIn(Translate(texts::kExplore1Areas),
                                 {FormatValue(PolygonArea(aeig)), FormatValue(PolygonArea(ihcf)),
                                  FormatValue(PolygonArea(abhg)), FormatValue(PolygonArea(ebcf))}));
    const int32_t steps = checked::Mul(kStepsPerUnit, checked::Round(p.D.X - p.B.X));
    TrackBarPoint->SetValueText(FillIn(Translate(texts::kExplore1Where),
                                       {FormatValue(steps), FormatValue(TrackBarPoint->Position())}));
    // The areas as the hint panel shows them, then which are equal.
    FAnnouncement.Drawn(*FImage, DescribeFigureFacts(Translate(texts::kExplore1), PanelHint->Caption(), FFacts));
}

TPoint TFormExplore1::PixelOfI(int32_t copy) const {
    const TPoint o = kOrigins[copy];
    return Point(checked::Round(o.X + kUnit * FPoints.I.X), checked::Round(o.Y - kUnit * FPoints.I.Y));
}

int32_t TFormExplore1::PositionAt(double x) const {
    // I stays strictly between B and D: the bar's range ends a step short
    // of either corner.
    const double steps = (x - FPoints.B.X) * kStepsPerUnit;
    if (!std::isfinite(steps)) return TrackBarPoint->Position();
    const double clamped = std::clamp(steps, double(TrackBarPoint->Min()), double(TrackBarPoint->Max()));
    return checked::Round(clamped);
}

void TFormExplore1::ImageMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    if (Button != mbLeft) return;
    // A press away from I drags nothing, whatever a lost release left.
    FDragged = -1;
    for (int32_t copy = 0; copy < 2; ++copy) {
        const TPoint i = PixelOfI(copy);
        // In 64 bits: a press at the ends of the Integer range is far from I,
        // not an overflow.
        if (std::abs(int64_t{X} - i.X) <= kGrabDistance && std::abs(int64_t{Y} - i.Y) <= kGrabDistance) {
            FDragged = copy;
            return;
        }
    }
}

void TFormExplore1::ImageMouseMove(TObject*, TShiftState Shift, int32_t X, int32_t) {
    if (FDragged < 0) return;
    // A move without the button held ends a drag whose release never came
    // (the button let go where the window did not hear it).
    if (!Shift.Contains(ssLeft)) {
        FDragged = -1;
        return;
    }
    // I follows the pointer's column along the diagonal. The column is
    // taken in double precision: at the ends of the Integer range the
    // difference from the origin would not fit.
    const double x = checked::Div(double(X) - kOrigins[FDragged].X, kUnit);
    TrackBarPoint->SetPosition(PositionAt(x));
}

void TFormExplore1::ImageMouseUp(TObject*, TMouseButton, TShiftState, int32_t, int32_t) { FDragged = -1; }
