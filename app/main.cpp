// Program entry: initialise the application, create the main form, run.
#include "application.h"
#include "form_main.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(FormMain);
    return application.Run();
}
