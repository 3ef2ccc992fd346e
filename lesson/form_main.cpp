#include "form_main.h"

#include "form_loader.h"
#include "form_main_description.h"

TFormMain* FormMain = nullptr;

TFormMain::TFormMain() {
    PublishField("PanelImage", PanelImage);
    PublishField("PanelMain", PanelMain);
    PublishField("TrackBarUnit", TrackBarUnit);
    PublishField("PanelClose", PanelClose);
    PublishField("ButtonClose", ButtonClose);
    PublishField("ScrollBarYoko", ScrollBarYoko);
    PublishField("ScrollBarTate", ScrollBarTate);
    PublishField("ButtonNext", ButtonNext);
    PublishField("PanelToi", PanelToi);
    PublishField("PanelHint", PanelHint);

    PublishMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    PublishMethod("FormResize", TNotifyEvent([this](TObject* s) { FormResize(s); }));
    PublishMethod("FormKeyDown",
                  TKeyEvent([this](TObject* s, Word& key, TShiftState shift) { FormKeyDown(s, key, shift); }));
    PublishMethod("TrackBarUnitChange", TNotifyEvent([this](TObject* s) { TrackBarUnitChange(s); }));
    PublishMethod("ScrollBarTateScroll", TScrollEvent([this](TObject* s, TScrollCode code, int32_t& pos) {
                      ScrollBarTateScroll(s, code, pos);
                  }));
    PublishMethod("ButtonNextClick", TNotifyEvent([this](TObject* s) { ButtonNextClick(s); }));
    PublishMethod("ButtonCloseClick", TNotifyEvent([this](TObject* s) { ButtonCloseClick(s); }));

    TFormLoader::Load(*this, kFormMainDescription);
}

// The lesson's one form is no longer there to be shown.
TFormMain::~TFormMain() {
    if (FormMain == this) FormMain = nullptr;
}

void TFormMain::FormCreate(TObject*) { SetWindowState(wsMaximized); }

void TFormMain::ButtonCloseClick(TObject*) { Close(); }
