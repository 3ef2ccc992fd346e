#include "explore_form.h"

#include "application.h"
#include "form_loader.h"
#include "form_main.h"
#include "translation.h"

TExploreForm::TExploreForm(const char* question, TPoint extent, TDrag drag)
    : question_(question), extent_(extent), drag_(drag) {
    PublishField("PanelImage", PanelImage);
    PublishField("PanelToi", PanelToi);
    PublishField("PanelHint", PanelHint);
    PublishField("PanelMain", PanelMain);
    PublishField("ButtonLesson", ButtonLesson);
    PublishField("PanelClose", PanelClose);
    PublishField("ButtonClose", ButtonClose);

    PublishMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    PublishMethod("FormResize", TNotifyEvent([this](TObject* s) { FormResize(s); }));
    PublishMethod("ButtonLessonClick", TNotifyEvent([this](TObject* s) { ButtonLessonClick(s); }));
    PublishMethod("ButtonCloseClick", TNotifyEvent([this](TObject* s) { ButtonCloseClick(s); }));
}

void TExploreForm::Load(const char* description) { TFormLoader::Load(*this, description); }

void TExploreForm::FormCreate(TObject*) {
    SetWindowState(wsMaximized);
    PanelToi->SetCaption(Translate(question_));
    NameSliders();
    // The numbers follow every step of the sliders: the figure says them
    // once the learner pauses (explore_announcement.h).
    PanelHint->SetCaptionLive(TCaptionLive::Off);
}

void TExploreForm::FormResize(TObject*) {
    if (FImage) return;
    FImage = new TMyImage(PanelImage, extent_);
    FImage->SetFitExtent(extent_);
    if (drag_ == TDrag::Point) {
        // A finger on the point drags it, as the mouse does.
        FImage->SetTouchDrag(TTouchDrag::Picture);
        FImage->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int32_t x, int32_t y) {
            ImageMouseDown(s, b, sh, x, y);
        };
        FImage->OnMouseMove = [this](TObject* s, TShiftState sh, int32_t x, int32_t y) {
            ImageMouseMove(s, sh, x, y);
        };
        FImage->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int32_t x, int32_t y) {
            ImageMouseUp(s, b, sh, x, y);
        };
    }
    Redraw();
}

// The lesson (made once) becomes the program's main form and the
// exploration closes, so that the program goes on in the lesson.
void TExploreForm::ButtonLessonClick(TObject*) {
    TApplication* application = Application();
    if (!FormMain) {
        if (application) application->CreateForm(FormMain);
        else FormMain = new TFormMain();
    }
    if (application) application->SetMainForm(FormMain);
    FormMain->Show();
    Close();
}

void TExploreForm::ButtonCloseClick(TObject*) { Close(); }
