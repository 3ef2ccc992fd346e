#include "explore_navigation.h"

#include "application.h"
#include "form_main.h"

void OpenLessonInPlaceOf(TForm& exploration) {
    TApplication* application = Application();
    if (!FormMain) {
        if (application) application->CreateForm(FormMain);
        else FormMain = new TFormMain();
    }
    if (application) application->SetMainForm(FormMain);
    FormMain->Show();
    exploration.Close();
}
