// The learner's progress through the lesson, for whoever records it (a
// school's learning platform hosting the page): the step shown after each
// "次へ", and at start the step left off at in an earlier session.

#include "form_main.h"

#include "backend.h"
#include "lesson_steps.h"

#include <algorithm>
#include <optional>
#include <string>

int32_t TFormMain::Step() const { return ButtonNext->Tag == 0 ? kClosingStep : ButtonNext->Tag - 1; }

// The step shown, for whoever records the learner's progress: its number,
// and at the closing text the lesson completed.
void TFormMain::RecordStep() { Backend().Progress().Reached(std::to_string(Step()), Step() == kClosingStep); }

namespace {

std::optional<int32_t> askedStep;

}  // namespace

std::optional<int32_t> ReadStep(std::string_view place) {
    const int32_t last = kClosingStep;
    if (place.empty() || place.size() > std::to_string(last).size() || (place.size() > 1 && place[0] == '0'))
        return std::nullopt;
    int32_t step = 0;
    for (const char c : place) {
        if (c < '0' || c > '9') return std::nullopt;
        step = step * 10 + (c - '0');
    }
    if (step > last) return std::nullopt;
    return step;
}

void AskStartStep(std::optional<int32_t> step) { askedStep = step; }

// At start: the step the learner left off at, where the progress record
// gives one back that is a step of the lesson, comes first; then the step
// asked for (--step, ?step=); anything else starts at the first step.
void TFormMain::ResumeRecordedStep() {
    const std::optional<std::string> place = Backend().Progress().Resumed();
    const std::optional<int32_t> recorded = place ? ReadStep(*place) : std::nullopt;
    const std::optional<int32_t> step = recorded ? recorded : askedStep;
    if (!step || *step == 0) {
        RecordStep();
        return;
    }
    GoToStep(*step);
}

// Each step draws over the ones before it and finds the styles they left, so
// a step is shown by playing every step from the first again, on the surface
// with the styles it was made with, as at start-up. Nothing is painted until
// the lesson returns to the window system, so the steps in between are never
// seen. Going back, a step asked for at start and a recorded step all come
// here; only the step reached is recorded.
void TFormMain::GoToStep(int32_t step) {
    const int32_t target = std::clamp<int32_t>(step, 0, kClosingStep);
    TCanvas& canvas = FImage->Canvas();
    canvas.Pen = FMadePen;
    canvas.Brush = FMadeBrush;
    canvas.Font = FMadeFont;
    // The closing step, after which "次へ" plays scene 0.
    ButtonNext->Tag = 0;
    for (int32_t s = 0; s <= target; ++s) PlayNextStep();
    RecordStep();
}
