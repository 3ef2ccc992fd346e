// Program entry in the browser: the web backend, the application object and
// the main form, which live as long as the page. The browser runs the events.
#include "application.h"
#include "exploration_names.h"
#include "explore_navigation.h"
#include "form_main.h"
#include "lesson_language.h"
#include "lesson_steps.h"
#include "theme_choice.h"
#include "web_backend.h"

#include <iterator>

int main(int argc, char** argv) {
    static TWebBackend backend;
    SetBackend(&backend);
    UseLessonLanguage(nullptr);
    SetContrastAsked(backend.AskedContrast());
    // A step of the lesson, where the address asks for one; else ignored.
    AskStartStep(ReadStep(backend.AskedStep()));
    // The page's last screen offers every problem's exploration.
    backend.OfferExplorations({std::begin(texts::kExploreNames), std::end(texts::kExploreNames)});
    static int arguments = argc;
    auto* application = new TApplication(arguments, argv);
    application->Initialize();
    // The address may open an exploration in place of the lesson.
    const std::optional<int> exploration = backend.AskedExploration();
    if (!exploration || !CreateExploration(*application, *exploration)) application->CreateForm(FormMain);
    return application->Run();
}
