// First problem: in rectangle ABCD with diagonal BD, the rectangles ABHG and
// EBCF on either side of the diagonal have equal areas.

#include "form_main.h"

#include "figure_styles.h"
#include "lesson_texts.h"
#include "translation.h"

void TFormMain::DrawFigure1() { ::DrawFigure1(*FImage, {PtA, PtB, PtC, PtD, PtE, PtF, PtG, PtH, PtI}); }

void TFormMain::ShowProblem1() {
    PanelToi->SetCaption(Translate(texts::kProblem1));
    PanelHint->SetCaption("");
    FImage->SetFontStyle(fsBold);

    SetCorners(-2, 3, 3, 0);
    PtG = FImage->MakePoint(0, PtA.Y);
    PtH = FImage->MakePoint(PtG.X, PtC.Y);
    PtI = FImage->Intersection(PtB, PtD, PtG, PtH);
    PtE = FImage->MakePoint(PtA.X, PtI.Y);
    PtF = FImage->MakePoint(PtC.X, PtI.Y);

    ClearFigure();
    FImage->SetOrigin(150, 150);
    DrawFigure1();
    FImage->SetPenColor(clRed);
    FImage->Polygon({PtA, PtB, PtH, PtG});
    FImage->SetPenColor(clBlue);
    FImage->Polygon({PtE, PtB, PtC, PtF});
}

// One copy of figure 1 at the given origin with a red and a blue hatched
// shape of equal area.
void TFormMain::DrawFigure1Pair(int32_t x, int32_t y, const std::vector<TRealPoint>& red,
                                const std::vector<TRealPoint>& blue) {
    FImage->SetOrigin(x, y);
    DrawFigure1();
    RedHatch();
    FImage->FillPolygon(red);
    BlueHatch();
    FImage->FillPolygon(blue);
}

void TFormMain::ShowHint1() {
    PanelHint->SetCaption(Translate(texts::kHint1));
    // The three pairs of triangles that a diagonal halves.
    DrawFigure1Pair(150, 350, {PtA, PtB, PtD}, {PtB, PtC, PtD});
    DrawFigure1Pair(400, 350, {PtI, PtE, PtB}, {PtI, PtH, PtB});
    DrawFigure1Pair(650, 350, {PtI, PtG, PtD}, {PtI, PtF, PtD});
    FFacts.EqualAreas("ABD", {PtA, PtB, PtD}, "BCD", {PtB, PtC, PtD});
    FFacts.EqualAreas("IEB", {PtI, PtE, PtB}, "IHB", {PtI, PtH, PtB});
    FFacts.EqualAreas("IGD", {PtI, PtG, PtD}, "IFD", {PtI, PtF, PtD});
}

void TFormMain::ShowConclusion1() {
    PanelHint->SetCaption(Translate(texts::kConclusion1));
    // The two pairs of rectangles of equal area.
    DrawFigure1Pair(150, 550, {PtA, PtE, PtI, PtG}, {PtI, PtH, PtC, PtF});
    DrawFigure1Pair(400, 550, {PtA, PtB, PtH, PtG}, {PtB, PtC, PtF, PtE});
    FFacts.EqualAreas("AEIG", {PtA, PtE, PtI, PtG}, "IHCF", {PtI, PtH, PtC, PtF});
    FFacts.EqualAreas("ABHG", {PtA, PtB, PtH, PtG}, "EBCF", {PtE, PtB, PtC, PtF});
}
