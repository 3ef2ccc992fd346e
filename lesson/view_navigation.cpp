// The form's view of its surface: creating the surface on the first resize,
// keeping the recorded view centre on the centre pixel across resizes and
// unit changes, and moving it with Ctrl-drags and the arrow keys. Navigation
// changes only the origin, the unit and the record; it never redraws.

#include "form_main.h"

#include "checked_math.h"
#include "figure_extent.h"
#include "lesson_texts.h"
#include "translation.h"

void TFormMain::FormResize(TObject*) {
    if (!FImage) {
        FImage = new TMyImage(PanelImage, kFigureExtent);
        FMadePen = FImage->Canvas().Pen;
        FMadeBrush = FImage->Canvas().Brush;
        FMadeFont = FImage->Canvas().Font;
        FImage->SetAccessibleName(Translate(texts::kFigureName));
        // The first scene's fit, before the bitmap is made, so that it is
        // made at the scale it is shown at.
        FImage->SetFitExtent(FigureExtentOfStep(0));
        FImage->Clear();
        FImage->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int32_t x, int32_t y) {
            ImageMouseDown(s, b, sh, x, y);
        };
        FImage->OnMouseMove = [this](TObject* s, TShiftState sh, int32_t x, int32_t y) {
            ImageMouseMove(s, sh, x, y);
        };
        FImage->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int32_t x, int32_t y) {
            ImageMouseUp(s, b, sh, x, y);
        };
        FCenterPX = FImage->Width() / 2;
        FCenterPY = FImage->Height() / 2;
        // The description left the position at 20, so this is a change: the
        // unit becomes 40 inside the assignment.
        TrackBarUnit->SetPosition(40);
        ShowScene(0);
        ResumeRecordedStep();
        return;
    }
    // The recorded centre's pixel under the old layout, moved onto the new
    // centre pixel.
    int32_t sx = 0, sy = 0;
    FImage->WorldToScreen(FCenterX, FCenterY, sx, sy);
    FCenterPX = FImage->Width() / 2;
    FCenterPY = FImage->Height() / 2;
    MoveToCenterPixel(sx, sy);
}

void TFormMain::TrackBarUnitChange(TObject*) {
    FImage->SetUnit(TrackBarUnit->Position());
    Recenter();
}

// Moves the origin so that the recorded centre lies on the centre pixel.
void TFormMain::Recenter() {
    int32_t sx = 0, sy = 0;
    FImage->WorldToScreen(FCenterX, FCenterY, sx, sy);
    MoveToCenterPixel(sx, sy);
}

// Shifts the origin so that the pixel (sx, sy) lands on the centre pixel.
void TFormMain::MoveToCenterPixel(int32_t sx, int32_t sy) {
    const int32_t dy = checked::Sub(FCenterPY, sy);
    const int32_t dx = checked::Sub(FCenterPX, sx);
    FImage->ShiftOrigin(dx, dy);
    UpdateView();
}

void TFormMain::UpdateView() {
    FImage->ScreenToWorld(FCenterPX, FCenterPY, FCenterX, FCenterY);
    // The hidden scroll bars mirror the centre in whole world units.
    ScrollBarTate->SetPosition(checked::Round(FCenterY));
    ScrollBarYoko->SetPosition(checked::Round(FCenterX));
}

void TFormMain::ScrollBarTateScroll(TObject*, TScrollCode ScrollCode, int32_t&) {
    if (ScrollCode != scEndScroll) return;
    const int32_t x = checked::Sub(FCenterPX, checked::Mul(10, ScrollBarYoko->Position()));
    const int32_t y = checked::Sub(FCenterPY, checked::Mul(10, ScrollBarTate->Position()));
    FImage->SetOrigin(x, y);
    UpdateView();
}

void TFormMain::CenterOn(double X, double Y) {
    const double unit = FImage->Unit();
    const int32_t oy = checked::Round(FCenterPY + unit * Y);
    const int32_t ox = checked::Round(FCenterPX - unit * X);
    FImage->SetOrigin(ox, oy);
    UpdateView();
}

void TFormMain::ImageMouseDown(TObject*, TMouseButton, TShiftState Shift, int32_t X, int32_t Y) {
    if (!Shift.Contains(ssCtrl)) return;
    FDragging = true;
    FDragX = X;
    FDragY = Y;
}

void TFormMain::ImageMouseMove(TObject*, TShiftState, int32_t X, int32_t Y) {
    if (!FDragging) return;
    const double unit = FImage->Unit();
    const double x = FCenterX - checked::Div(checked::Sub(X, FDragX), unit);
    const double y = FCenterY - checked::Div(checked::Sub(Y, FDragY), unit);
    CenterOn(x, y);
    FDragX = X;
    FDragY = Y;
}

void TFormMain::ImageMouseUp(TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
    if (FDragging) FDragging = false;
}

void TFormMain::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (StepKey(Key, Shift)) {
        Key = 0;
        return;
    }
    int32_t dx = 0, dy = 0;
    switch (Key) {
    case VK_LEFT: dx = 2; break;
    case VK_UP: dy = 2; break;
    case VK_RIGHT: dx = -2; break;
    case VK_DOWN: dy = -2; break;
    default: break;
    }
    if (Shift.Contains(ssShift)) {
        dx = checked::Mul(dx, 10);
        dy = checked::Mul(dy, 10);
    }
    if (dx != 0 || dy != 0) CenterOn(FCenterX - dx, FCenterY - dy);
    // Every key that reaches the form ends here.
    Key = 0;
}
