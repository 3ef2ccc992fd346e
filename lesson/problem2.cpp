// Second problem: whether the area of ABCD or the length of CD has the larger
// value depends on the unit, shown in systems with units 1, 2 and 4.

#include "form_main.h"

#include "figure_styles.h"
#include "lesson_texts.h"
#include "translation.h"

void TFormMain::DrawFigure2() { ::DrawFigure2(*FImage, PtA, PtB, PtC, PtD); }

void TFormMain::ShowProblem2() {
    PanelToi->SetCaption(Translate(texts::kProblem2));
    PanelHint->SetCaption("");
    SetCorners(2, 5.7, 4, 1);
    ClearFigure();
    FImage->SetOrigin(400, 350);
    DrawFigure2();
}

void TFormMain::ShowImpossible2() {
    PanelHint->SetCaption(Translate(texts::kImpossible2));
    ClearFigure();
    FImage->SetOrigin(400, 350);
    DrawFigure2();
    // No axes: no unit, so no values.
    FFacts.System(std::nullopt);
}

void TFormMain::ShowRevised2() {
    PanelHint->SetCaption(Translate(texts::kRevised2));
    ClearFigure();
    struct System {
        int32_t x, y;
        double step;
    };
    const System systems[] = {{150, 350, 1}, {500, 350, 2}, {850, 350, 4}};
    for (const System& s : systems) {
        FImage->SetOrigin(s.x, s.y);
        FImage->SetPenWidth(1);
        FImage->SetPenStyle(psDot);
        FImage->SetPenColor(clGray);
        if (s.step == 1) FImage->DrawGrid(-0.5, 6.5, -0.5, 6.5);
        else FImage->DrawGridStep(-0.5, 6.5, -0.5, 6.5, s.step, s.step);
        FImage->SetPenStyle(psSolid);
        FImage->SetPenColor(clBlack);
        if (s.step == 1) FImage->DrawAxes(-0.8, 6.8, -0.8, 6.8);
        else FImage->DrawAxesStep(-0.8, 6.8, -0.8, 6.8, s.step, s.step);
        DrawFigure2();
        TFigureFacts::TSystem& facts = FFacts.System(s.step);
        FFacts.Length(facts, "BC", PtB, PtC);
        FFacts.Length(facts, "CD", PtC, PtD);
        FFacts.Area(facts, "ABCD", {PtA, PtB, PtC, PtD});
        FFacts.Compare(facts, "ABCD", "CD", false);
    }
}

void TFormMain::ShowAnswer2() {
    PanelHint->SetCaption(Translate(texts::kAnswer2));
    // The pen stays as the last figure left it: red, 3 pixels.
    FImage->SetBrushColor(clRed);
    FImage->SetBrushStyle(bsFDiagonal);
    struct System {
        int32_t x, y;
        double k;
        int32_t gdx, gdy, hdx, hdy;
    };
    // ABHG is as high as CD and one unit of its system wide.
    const System systems[] = {
        {150, 350, 1, 0, 2, -2, -2},
        {500, 350, 2, -2, 2, -2, -2},
        {850, 350, 4, 0, 2, 0, -2},
    };
    for (const System& s : systems) {
        FImage->SetOrigin(s.x, s.y);
        PtG = FImage->MakePoint(PtA.X + s.k, PtA.Y);
        PtH = FImage->MakePoint(PtB.X + s.k, PtB.Y);
        FImage->FillPolygon({PtA, PtB, PtH, PtG});
        FImage->SetFontColor(clBlack);
        FImage->LabelPt(PtG, s.gdx, s.gdy, "G");
        FImage->LabelPt(PtH, s.hdx, s.hdy, "H");
        TFigureFacts::TSystem& facts = FFacts.System(s.k);
        FFacts.Length(facts, "AG", PtA, PtG, false);
        FFacts.Area(facts, "ABHG", {PtA, PtB, PtH, PtG});
        FFacts.Compare(facts, "ABCD", "ABHG", true);
    }
}
