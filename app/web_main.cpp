// Program entry in the browser: the web backend, the application object and
// the main form, which live as long as the page. The browser runs the events.
#include "application.h"
#include "form_explore1.h"
#include "form_explore2.h"
#include "form_explore3.h"
#include "form_main.h"
#include "lesson_language.h"
#include "lesson_steps.h"
#include "theme_choice.h"
#include "web_backend.h"

int main(int argc, char** argv) {
    static TWebBackend backend;
    SetBackend(&backend);
    UseLessonLanguage(nullptr);
    SetContrastAsked(backend.AskedContrast());
    // A step of the lesson, where the address asks for one; else ignored.
    AskStartStep(ReadStep(backend.AskedStep()));
    static int arguments = argc;
    auto* application = new TApplication(arguments, argv);
    application->Initialize();
    // The address may open an exploration in place of the lesson.
    const std::optional<int> exploration = backend.AskedExploration();
    TFormExplore1* first = nullptr;
    TFormExplore2* second = nullptr;
    TFormExplore3* third = nullptr;
    if (exploration == 1) {
        application->CreateForm(first);
    } else if (exploration == 2) {
        application->CreateForm(second);
    } else if (exploration == 3) {
        application->CreateForm(third);
    } else {
        application->CreateForm(FormMain);
    }
    return application->Run();
}
