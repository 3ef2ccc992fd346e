// Program entry: read the command line, initialise the application, create
// the main form, run. The command line is read before the application object
// exists, so that --help and --version work without a display.
#include "application.h"
#include "form_main.h"
#include "native_backend.h"
#include "step_export.h"
#if MORDUNE_PDF_HANDOUT
#include "handout_export.h"
#endif

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace {

// The handout is written by the desktop program only.
#if MORDUNE_PDF_HANDOUT
#define MORDUNE_USAGE_PDF "       mordune --export-pdf FILE\n"
#define MORDUNE_OPTION_PDF                                                               \
    "  --export-pdf FILE        write a handout of one pass through the lesson to FILE\n" \
    "  --export-pdf=FILE        as a PDF: one A4 landscape page per step with its\n"      \
    "                           question, hint and figure, without a window, and exit\n"
#else
#define MORDUNE_USAGE_PDF ""
#define MORDUNE_OPTION_PDF ""
#endif

constexpr const char* kUsage =
    "Usage: mordune [-h | --help | -V | --version]\n"
    "       mordune --export-steps DIR\n"
    MORDUNE_USAGE_PDF
    "Opens the geometry lesson \"「Kelvaro」プログラムのための予備知識\" in one window.\n"
    "Enter or a click on 次へ plays the next scene; 終了 ends the program.\n"
    "\n"
    "  -h, --help               print this text and exit\n"
    "  -V, --version            print the version and exit\n"
    "  --export-steps DIR       write the picture of every step of two passes through\n"
    "  --export-steps=DIR       the lesson into DIR as PNG files (pass1-step00.png to\n"
    "                           pass2-step11.png), without a window, and exit\n"
    MORDUNE_OPTION_PDF
    "\n"
    "A missing folder for the files written is created. A file that cannot be\n"
    "written ends the program with exit code 1; a wrong argument with code 2.\n";

// What the command line asks for.
enum class TAction { Lesson, ExportSteps, ExportPdf, Exit };

struct CommandLine {
    TAction action = TAction::Lesson;
    int exitCode = 0;
    std::string path;  // the folder or file an export writes
};

CommandLine UsageError(const std::string& what, const char* arg) {
    std::fprintf(stderr, "mordune: %s '%s'\n%s", what.c_str(), arg, kUsage);
    return {TAction::Exit, 2, {}};
}

CommandLine ReadCommandLine(int argc, char** argv) {
    struct Export {
        std::string_view option;
        TAction action;
        const char* needs;
    };
    static constexpr Export kExports[] = {
        {"--export-steps", TAction::ExportSteps, "a folder"},
#if MORDUNE_PDF_HANDOUT
        {"--export-pdf", TAction::ExportPdf, "a file"},
#endif
    };
    if (argc < 2) return {};
    const std::string_view arg = argv[1];
    if (arg == "--help" || arg == "-h") {
        std::fputs(kUsage, stdout);
        return {TAction::Exit, 0, {}};
    }
    if (arg == "--version" || arg == "-V") {
        std::printf("mordune %s\n", MORDUNE_VERSION);
        return {TAction::Exit, 0, {}};
    }
    for (const Export& e : kExports) {
        // The path follows as the next argument or after "=", and nothing
        // else may come with it.
        const bool joined = arg.starts_with(e.option) && arg.substr(e.option.size()).starts_with('=');
        if (arg != e.option && !joined) continue;
        std::string_view path = joined ? arg.substr(e.option.size() + 1)
                                : argc >= 3 ? std::string_view(argv[2]) : std::string_view();
        if (path.empty() || argc != (joined ? 2 : 3))
            return UsageError(std::string(e.option) + " needs " + e.needs + " and nothing else", argv[1]);
        return {e.action, 0, std::string(path)};
    }
    return UsageError(arg.starts_with('-') ? "unknown option" : "unexpected argument", argv[1]);
}

// Runs an export on the form laid out without a window; an error is printed
// and ends the run with exit code 1.
int Export(TApplication& application, const std::function<void(TFormMain&)>& write) {
    bool failed = false;
    application.SetErrorDisplay([&failed](const std::string& message) {
        std::fprintf(stderr, "mordune: %s\n", message.c_str());
        failed = true;
    });
    application.Initialize(TApplication::TDisplay::None);
    application.CreateForm(FormMain);
    Dispatch([&] { write(*FormMain); });
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    UseCallersConsole();
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.action == TAction::Exit) return commandLine.exitCode;

    // The backend outlives the application object and every form.
    TNativeBackend backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    switch (commandLine.action) {
    case TAction::ExportSteps:
        return Export(application, [&](TFormMain& form) {
            for (const std::string& path : ExportSteps(form, commandLine.path)) std::printf("%s\n", path.c_str());
        });
#if MORDUNE_PDF_HANDOUT
    case TAction::ExportPdf:
        return Export(application, [&](TFormMain& form) {
            ExportHandout(form, commandLine.path);
            std::printf("%s\n", commandLine.path.c_str());
        });
#endif
    default:
        application.Initialize();
        application.CreateForm(FormMain);
        return application.Run();
    }
}
