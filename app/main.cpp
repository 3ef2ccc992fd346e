// Program entry: read the command line, initialise the application, create
// the main form, run. The command line is read before the application object
// exists, so that --help and --version work without a display.
#include "application.h"
#include "form_main.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: mordune [--help | --version]\n"
    "Opens the geometry lesson \"「Kelvaro」プログラムのための予備知識\" in one window.\n"
    "Enter or a click on 次へ plays the next scene; 終了 ends the program.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

// What the command line asks for: the lesson, or an exit with this code
// after a text has been printed.
struct CommandLine {
    bool runLesson = true;
    int exitCode = 0;
};

CommandLine ReadCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return {false, 0};
        }
        if (arg == "--version") {
            std::printf("mordune %s\n", MORDUNE_VERSION);
            return {false, 0};
        }
        const char* what = arg.starts_with('-') ? "unknown option" : "unexpected argument";
        std::fprintf(stderr, "mordune: %s '%s'\n%s", what, argv[i], kUsage);
        return {false, 2};
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (!commandLine.runLesson) return commandLine.exitCode;

    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(FormMain);
    return application.Run();
}
