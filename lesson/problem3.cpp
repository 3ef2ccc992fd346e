// Third problem: P on AB and Q on CD such that the area of BCQP has the value
// of the length of CD, in systems with units 2 and 4.

#include "form_main.h"

#include "figure_styles.h"
#include "lesson_texts.h"
#include "translation.h"

void TFormMain::DrawFigure3() { ::DrawFigure3(*FImage, PtA, PtB, PtC, PtD); }

// G and H: the rectangle ABHG with AG one unit k of the system.
void TFormMain::ConstructGH3(double k) {
    const TFigure3Points p = ConstructFigure3(PtA, PtB, PtC, PtD, k);
    PtG = p.G;
    PtH = p.H;
}

// I where BD meets GH, and P, Q at its height on AB and CD.
void TFormMain::ConstructPQ3(double k) {
    const TFigure3Points p = ConstructFigure3(PtA, PtB, PtC, PtD, k);
    PtG = p.G;
    PtH = p.H;
    PtI = p.I;
    PtP = p.P;
    PtQ = p.Q;
}

void TFormMain::ShowProblem3() {
    PanelToi->SetCaption(Translate(texts::kProblem3));
    PanelHint->SetCaption("");
    SetCorners(2, 6.3, 5, 2);
    ClearFigure();
    // From here on the labels are 14 points in black, on every later pass too.
    FImage->SetFontSize(14);
    FImage->SetFontColor(clBlack);
    struct System {
        int32_t x, y;
        double step;
    };
    const System systems[] = {{150, 450, 2}, {650, 450, 4}};
    for (const System& s : systems) {
        FImage->SetOrigin(s.x, s.y);
        FImage->SetPenColor(clGray);
        FImage->SetPenWidth(1);
        FImage->SetPenStyle(psDot);
        FImage->DrawGridStep(-0.5, 9.5, -0.5, 9.5, s.step, s.step);
        FImage->SetPenColor(clBlack);
        FImage->SetPenStyle(psSolid);
        FImage->DrawAxesStep(-0.8, 9.8, -0.8, 9.8, s.step, s.step);
        DrawFigure3();
        TFigureFacts::TSystem& facts = FFacts.System(s.step);
        FFacts.Length(facts, "BC", PtB, PtC);
        FFacts.Length(facts, "CD", PtC, PtD);
        FFacts.Area(facts, "ABCD", {PtA, PtB, PtC, PtD});
    }
}

void TFormMain::ShowHint3() {
    PanelHint->SetCaption(Translate(texts::kHint3));
    FImage->SetPenWidth(2);

    ConstructGH3(2);
    FImage->SetOrigin(150, 450);
    RedHatch();
    FImage->FillPolygon({PtA, PtB, PtH, PtG});
    FImage->SetPenColor(clBlue);
    FImage->LinePt(PtB, PtC);
    FImage->LabelPt(PtG, 0, 2, "G");
    FImage->LabelPt(PtH, 0, -2, "H");
    MeasureABHG3(2);

    ConstructGH3(4);
    FImage->SetOrigin(650, 450);
    // The brush is still the red hatch.
    FImage->SetPenColor(clRed);
    FImage->FillPolygon({PtA, PtB, PtH, PtG});
    FImage->SetPenColor(clBlue);
    FImage->LinePt(PtB, PtC);
    FImage->LabelPt(PtG, 2, 0, "G");
    FImage->LabelPt(PtH, 2, 0, "H");
    MeasureABHG3(4);
}

// AG, one unit of the system, and the area of ABHG, as high as CD.
void TFormMain::MeasureABHG3(double k) {
    TFigureFacts::TSystem& facts = FFacts.System(k);
    FFacts.Length(facts, "AG", PtA, PtG, false);
    FFacts.Area(facts, "ABHG", {PtA, PtB, PtH, PtG});
    FFacts.Compare(facts, "ABHG", "CD", false);
}

// BP, and the area of BCQP, whose value is the length of CD.
void TFormMain::MeasureBCQP3(double k) {
    TFigureFacts::TSystem& facts = FFacts.System(k);
    FFacts.Length(facts, "BP", PtB, PtP, false);
    FFacts.Area(facts, "BCQP", {PtB, PtC, PtQ, PtP});
    FFacts.Compare(facts, "BCQP", "CD", false);
}

void TFormMain::ShowCaseLarge3() {
    PanelHint->SetCaption(Translate(texts::kCaseLarge3));
    ConstructPQ3(2);
    FImage->SetOrigin(150, 450);
    BlueHatch();
    // The outline keeps the pen width 2 of the hint scene.
    FImage->FillPolygon({PtB, PtC, PtQ, PtP});
    FImage->LabelPt(PtP, -2, 0, "P");
    FImage->LabelPt(PtQ, 2, 0, "Q");
    MeasureBCQP3(2);
}

void TFormMain::ShowCaseSmall3() {
    PanelHint->SetCaption(Translate(texts::kCaseSmall3));
    ConstructPQ3(4);
    FImage->SetOrigin(650, 450);
    FImage->SetPenColor(clBlack);
    // I with Q, the prolongation of the diagonal beyond D, and of HG beyond G.
    FImage->LinePt(PtI, PtQ);
    FImage->LinePt(PtI, PtD);
    FImage->LinePt(PtI, PtG);
    // The brush is still the blue hatch of the previous scene.
    FImage->SetPenColor(clBlue);
    FImage->FillPolygon({PtB, PtC, PtQ, PtP});
    FImage->LabelPt(PtP, 0, 2, "P");
    FImage->LabelPt(PtQ, 0, 2, "Q");
    MeasureBCQP3(4);
}
