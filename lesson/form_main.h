#pragma once
// The lesson's main form: a question panel and a hint panel above the drawing
// surface, and a column with "次へ" and "終了". The controls come from the
// form description form_main.dfm; the surface is created on the first resize.

#include "button.h"
#include "figure_facts.h"
#include "form.h"
#include "my_image.h"
#include "panel.h"
#include "ranged_control.h"

#include <vector>

class TFormMain : public TForm {
    // The script's table names the scenes' routines (lesson_steps.h).
    friend struct TLessonScript;

public:
    TFormMain();
    ~TFormMain() override;

    // Controls of the form description, in its declaration order.
    TPanel* PanelImage = nullptr;
    TPanel* PanelMain = nullptr;
    TTrackBar* TrackBarUnit = nullptr;
    TPanel* PanelClose = nullptr;
    TButton* ButtonClose = nullptr;
    TScrollBar* ScrollBarYoko = nullptr;
    TScrollBar* ScrollBarTate = nullptr;
    TButton* ButtonNext = nullptr;
    TPanel* PanelToi = nullptr;
    TPanel* PanelHint = nullptr;

    // Event handlers bound by the form description.
    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void TrackBarUnitChange(TObject* Sender);
    void ScrollBarTateScroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
    void ButtonNextClick(TObject* Sender);
    void ButtonCloseClick(TObject* Sender);

    // Bound to the surface when it is created.
    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void ImageMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void ImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

    // Read access for whoever watches the lesson (the tests).
    TMyImage* Image() const { return FImage; }
    double CenterX() const { return FCenterX; }
    double CenterY() const { return FCenterY; }
    TPoint CenterPixel() const { return Point(FCenterPX, FCenterPY); }
    bool Dragging() const { return FDragging; }

    // Shows a step, 0 to kClosingStep, exactly as playing the lesson from
    // start-up shows it, and records it.
    void GoToStep(int32_t step);

private:
    // View navigation.
    void UpdateView();
    void Recenter();
    void MoveToCenterPixel(int32_t sx, int32_t sy);
    void CenterOn(double X, double Y);

    // Plays a scene of the script: its routine, then its figure's
    // description.
    void ShowScene(int32_t scene);
    // The scenes, in script order, and the figures they draw.
    void ShowProblem1();
    void ShowHint1();
    void ShowConclusion1();
    void ShowProblem2();
    void ShowImpossible2();
    void ShowRevised2();
    void ShowAnswer2();
    void ShowProblem3();
    void ShowHint3();
    void ShowCaseLarge3();
    void ShowCaseSmall3();
    void DrawFigure1();
    void DrawFigure2();
    void DrawFigure3();

    void DescribeFigure(int32_t scene);
    // The step shown: 0 to kClosingStep.
    int32_t Step() const;
    void RecordStep();
    void ResumeRecordedStep();
    // Plays the step after the one shown, as "次へ" does, without recording.
    void PlayNextStep();
    // Page Down and Page Up: whether the key is one of them, played.
    bool StepKey(Word key, TShiftState shift);
    // Clears the figure and what was recorded of it.
    void ClearFigure();

    void DrawFigure1Pair(int32_t x, int32_t y, const std::vector<TRealPoint>& red,
                         const std::vector<TRealPoint>& blue);
    void SetCorners(double ax, double ay, double cx, double cy);
    void LabelCorners();

    // Shared style presets of the scenes.
    void RedHatch();
    void BlueHatch();
    // The points of the third problem's construction for a system of step k.
    void ConstructGH3(double k);
    void ConstructPQ3(double k);
    // Their numbers, recorded for the description.
    void MeasureABHG3(double k);
    void MeasureBCQP3(double k);

    TMyImage* FImage = nullptr;
    bool FDragging = false;
    int32_t FDragX = 0, FDragY = 0;
    double FCenterX = 0.0, FCenterY = 0.0;
    int32_t FCenterPX = 0, FCenterPY = 0;

    TRealPoint PtA, PtB, PtC, PtD, PtE, PtF, PtG, PtH, PtI, PtP, PtQ;
    // The figure's numbers, recorded by the scenes as they draw.
    TFigureFacts FFacts;
    // The surface's styles as it was made, which scene 0 finds at start-up.
    TPen FMadePen;
    TBrush FMadeBrush;
    TFont FMadeFont;
};

// The one main form.
extern TFormMain* FormMain;
