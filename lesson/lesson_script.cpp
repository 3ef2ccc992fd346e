// The step counter of "次へ" and the style presets shared by the scenes.
// Each scene sets only the styles it needs and resets nothing, so every scene
// finds the styles the previous drawing left.

#include "form_main.h"

#include "checked_math.h"
#include "figure_extent.h"
#include "figure_styles.h"
#include "lesson_steps.h"
#include "lesson_texts.h"
#include "translation.h"

// The counter holds the step shown plus one, and 0 at the closing step: a
// click counts on and plays that scene of the script.
void TFormMain::ButtonNextClick(TObject*) {
    PlayNextStep();
    RecordStep();
}

void TFormMain::PlayNextStep() {
    ButtonNext->Tag = checked::Add(ButtonNext->Tag, 1);
    const int32_t scene = ButtonNext->Tag - 1;
    if (scene < 0 || scene >= kClosingStep) {
        // The closing step; any value outside the script lands here too.
        ButtonNext->Tag = 0;
        PanelHint->SetCaption(Translate(texts::kClosing));
        return;
    }
    ShowScene(scene);
}

// Page Down plays the next step as "次へ" does, and Page Up goes back one
// step, as a presentation remote sends them; from step 0 Page Up does
// nothing, so going back never wraps into the previous pass. Back from the
// closing step shows step 10, the last scene with its hint, as it was before
// "次へ" showed the closing text. With Ctrl, Alt or ⌘ they are neither.
bool TFormMain::StepKey(Word key, TShiftState shift) {
    if (key != VK_NEXT && key != VK_PRIOR) return false;
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt) || shift.Contains(ssCommand)) return false;
    if (key == VK_NEXT) ButtonNextClick(ButtonNext);
    else if (Step() > 0) GoToStep(Step() - 1);
    return true;
}

void TFormMain::ShowScene(int32_t scene) {
    // Where the surface is small, it shows the problem's figure as large as
    // it allows, at one size through the problem's scenes.
    FImage->SetFitExtent(FigureExtentOfStep(scene));
    (this->*kScenes[scene].Show)();
    DescribeFigure(scene);
}

// Tells screen readers what the scene's figure shows: its title as its
// name, and as its description what is drawn and its numbers as recorded
// while drawing, in words and as a table.
void TFormMain::DescribeFigure(int32_t scene) {
    const TFigureText text = DescribeFigureFacts(Translate(kScenes[scene].FigureTitle),
                                                 Translate(kScenes[scene].FigureDescription), FFacts);
    FImage->SetAccessibleName(text.title);
    FImage->SetAccessibleDescription(text.description);
    FImage->SetDataTable(text.table);
}

void TFormMain::ClearFigure() {
    FImage->Clear();
    FFacts.Reset();
}

void TFormMain::RedHatch() { ::RedHatch(*FImage); }

void TFormMain::BlueHatch() { ::BlueHatch(*FImage); }

// A, B, C and D, each outside its corner of the rectangle.
void TFormMain::LabelCorners() { ::LabelCorners(*FImage, PtA, PtB, PtC, PtD); }

// The corners of a problem's rectangle ABCD from A and C, in the order A, C,
// B, D: B below A and level with C, D above C and level with A.
void TFormMain::SetCorners(double ax, double ay, double cx, double cy) {
    PtA = FImage->MakePoint(ax, ay);
    PtC = FImage->MakePoint(cx, cy);
    PtB = FImage->MakePoint(PtA.X, PtC.Y);
    PtD = FImage->MakePoint(PtC.X, PtA.Y);
}
