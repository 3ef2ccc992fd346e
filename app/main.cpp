// Program entry: read the command line, initialise the application, create
// the main form, run. The command line is read before the application object
// exists, so that --help and --version work without a display.
#include "application.h"
#include "form_main.h"
#include "qt_backend.h"
#include "step_export.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: mordune [--help | --version | --export-steps DIR]\n"
    "Opens the geometry lesson \"「Kelvaro」プログラムのための予備知識\" in one window.\n"
    "Enter or a click on 次へ plays the next scene; 終了 ends the program.\n"
    "\n"
    "  --help              print this text and exit\n"
    "  --version           print the version and exit\n"
    "  --export-steps DIR  write the picture of every step of two passes through\n"
    "                      the lesson into DIR as PNG files (pass1-step00.png to\n"
    "                      pass2-step11.png), without a window, and exit\n";

// What the command line asks for: the lesson, the pictures of its steps, or
// an exit with this code after a text has been printed.
struct CommandLine {
    bool runLesson = true;
    int exitCode = 0;
    std::string exportDir;
};

CommandLine ReadCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return {false, 0, {}};
        }
        if (arg == "--version") {
            std::printf("mordune %s\n", MORDUNE_VERSION);
            return {false, 0, {}};
        }
        if (arg == "--export-steps" && i + 1 < argc && argc == 3) return {true, 0, argv[i + 1]};
        const char* what = arg == "--export-steps" ? "--export-steps needs a folder and nothing else"
                           : arg.starts_with('-')  ? "unknown option"
                                                   : "unexpected argument";
        std::fprintf(stderr, "mordune: %s '%s'\n%s", what, argv[i], kUsage);
        return {false, 2, {}};
    }
    return {};
}

// Writes the pictures of the steps; an error is printed and ends the run
// with exit code 1.
int ExportAll(TApplication& application, const std::string& dir) {
    bool failed = false;
    application.SetErrorDisplay([&failed](const std::string& message) {
        std::fprintf(stderr, "mordune: %s\n", message.c_str());
        failed = true;
    });
    application.Initialize(TApplication::TDisplay::None);
    application.CreateForm(FormMain);
    Dispatch([&] {
        for (const std::string& path : ExportSteps(*FormMain, dir)) std::printf("%s\n", path.c_str());
    });
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (!commandLine.runLesson) return commandLine.exitCode;

    // The backend outlives the application object and every form.
    TQtBackend backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    if (!commandLine.exportDir.empty()) return ExportAll(application, commandLine.exportDir);
    application.Initialize();
    application.CreateForm(FormMain);
    return application.Run();
}
