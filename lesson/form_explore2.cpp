#include "form_explore2.h"

#include "checked_math.h"
#include "explore_texts.h"
#include "figure_styles.h"
#include "form_explore2_description.h"
#include "translation.h"

namespace {
// How far the figure reaches, labels included, with the grid of the
// largest unit.
constexpr TPoint kExtent{760, 420};
constexpr TPoint kOrigin{200, 380};
}  // namespace

TFormExplore2::TFormExplore2() : TExploreForm(texts::kExplore2, kExtent, TDrag::None) {
    PublishField("TrackBarUnit", TrackBarUnit);

    PublishMethod("TrackBarUnitChange", TNotifyEvent([this](TObject* s) { TrackBarUnitChange(s); }));

    Load(kFormExplore2Description);
}

void TFormExplore2::NameSliders() {
    TrackBarUnit->SetAccessibleName(Translate(texts::kExplore2Slider));
}

void TFormExplore2::TrackBarUnitChange(TObject*) { Redraw(); }

double TFormExplore2::SystemUnit() const { return checked::Div(TrackBarUnit->Position(), kStepsPerUnit); }

void TFormExplore2::Redraw() {
    if (!FImage) return;
    // The lesson's rectangle, at the lesson's place on the screen.
    const TRealPoint A = FImage->MakePoint(2, 5.7), C = FImage->MakePoint(4, 1);
    const TRealPoint B = FImage->MakePoint(A.X, C.Y), D = FImage->MakePoint(C.X, A.Y);
    const double k = SystemUnit();
    FImage->Clear();
    FFacts.Reset();
    FImage->SetUnit(40);
    FImage->SetOrigin(kOrigin.X, kOrigin.Y);
    // Grid and axes in the system's unit, as the lesson's systems draw them.
    FImage->SetPenWidth(1);
    FImage->SetPenStyle(psDot);
    FImage->SetPenColor(clGray);
    FImage->DrawGridStep(-0.5, 6.5, -0.5, 6.5, k, k);
    FImage->SetPenStyle(psSolid);
    FImage->SetPenColor(clBlack);
    FImage->DrawAxesStep(-0.8, 6.8, -0.8, 6.8, k, k);
    DrawFigure2(*FImage, A, B, C, D);

    TFigureFacts::TSystem& facts = FFacts.System(k);
    FFacts.Length(facts, "BC", B, C);
    FFacts.Length(facts, "CD", C, D);
    FFacts.Area(facts, "ABCD", {A, B, C, D});
    FFacts.Compare(facts, "ABCD", "CD", false);
    const double bc = *TFigureFacts::Value(facts, "BC", false);
    const double cd = *TFigureFacts::Value(facts, "CD", false);
    const double area = *TFigureFacts::Value(facts, "ABCD", true);
    // The values as the panel writes them decide, so that equal numbers
    // shown are said to be equal.
    const std::string areaText = FormatValue(area), cdText = FormatValue(cd);
    const char* larger = areaText == cdText ? texts::kExplore2Equal
                         : area > cd        ? texts::kExplore2AreaLarger
                                            : texts::kExplore2LengthLarger;
    PanelHint->SetCaption(FillIn(Translate(texts::kExplore2Numbers),
                                 {FormatValue(k), FormatValue(bc), cdText, areaText}) +
                          Translate(larger));
    TrackBarUnit->SetValueText(FillIn(Translate(texts::kExplore2Where), {FormatValue(k)}));
    // The same facts as the hint panel's numbers.
    FAnnouncement.Drawn(*FImage, DescribeFigureFacts(Translate(texts::kExplore2), "", FFacts));
}
