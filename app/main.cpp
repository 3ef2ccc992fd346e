// Program entry: read the command line, initialise the application, create
// the main form, run. The command line is read before the application object
// exists, so that --help and --version work without a display.
#include "application.h"
#include "explore_navigation.h"
#include "form_main.h"
#include "lesson_language.h"
#include "lesson_steps.h"
#include "native_backend.h"
#include "step_export.h"
#include "theme_choice.h"
#if MORDUNE_PDF_HANDOUT
#include "handout_export.h"
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The languages of the table, as the help and the errors list them: the
// codes ("ja|en"), or each code with its name, "ja (Japanese) or en
// (English)", or the other way round.
std::string LanguageCodes() {
    std::string codes;
    for (const TLanguage& language : Languages()) codes += (codes.empty() ? "" : "|") + language.code;
    return codes;
}

std::string LanguageNames(bool codeFirst) {
    const std::span<const TLanguage> languages = Languages();
    std::string names;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i > 0) names += i + 1 == languages.size() ? " or " : ", ";
        const TLanguage& l = languages[i];
        names += codeFirst ? l.code + " (" + l.englishName + ")" : l.englishName + " (" + l.code + ")";
    }
    return names;
}

// An option of the help: its name in the first 27 columns, its text beside
// it in lines of at most 49 characters (below it, for a longer name).
std::string OptionHelp(const std::string& option, std::string_view text) {
    constexpr std::size_t kColumn = 27, kWidth = 49;
    std::vector<std::string> lines{""};
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > kWidth) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        at = end + 1;
    }
    std::string out(2, ' ');
    out += option;
    const bool below = out.size() + 2 > kColumn;
    if (below) out += '\n';
    else out += std::string(kColumn - out.size(), ' ');
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i > 0 || below ? std::string(kColumn, ' ') : std::string()) + lines[i] + '\n';
    return out;
}

// The help, which a wrong argument repeats. The handout is written by the
// desktop program only.
const std::string& Usage() {
    static const std::string usage = [] {
        const std::string lang = " [--lang " + LanguageCodes() + "] [--contrast high|normal]\n";
        std::string text = "Usage: mordune [-h | --help | -V | --version]\n"
                           "       mordune [--step N]" + lang +
                           "       mordune --explore 1|2|3" + lang +
                           "       mordune --export-steps DIR [--scale S]" + lang;
        if (MORDUNE_PDF_HANDOUT) text += "       mordune --export-pdf FILE" + lang;
        text +=
            "Opens the geometry lesson \"「Kelvaro」プログラムのための予備知識\" in one window.\n"
            "Enter, Page Down or a click on 次へ plays the next scene, Page Up goes back\n"
            "one step; 終了 ends the program.\n"
            "\n"
            "  -h, --help               print this text and exit\n"
            "  -V, --version            print the version and exit\n"
            "  --explore N, --explore=N open the exploration of problem N: 1, where the\n"
            "                           point I moves along the diagonal BD, 2, where\n"
            "                           the unit of the coordinate system changes, or 3,\n"
            "                           where D moves up and down and C left and right\n"
            "  --export-steps DIR       write the picture of every step of two passes through\n"
            "  --export-steps=DIR       the lesson into DIR as PNG files (" + StepPictureName(1, 0) + " to\n"
            "                           " + StepPictureName(2, kStepsPerPass - 1) + "), without a window, and exit\n"
            "  --scale S, --scale=S     with --export-steps: paint the pictures at S pixels\n"
            "                           per pixel of the lesson, as a screen of that scale\n"
            "                           shows them: a number from 1 (the default) to 4,\n"
            "                           such as 1.5 or 2\n";
        if (MORDUNE_PDF_HANDOUT)
            text +=
                "  --export-pdf FILE        write a handout of one pass through the lesson to FILE\n"
                "  --export-pdf=FILE        as a PDF: one A4 landscape page per step with its\n"
                "                           question, hint and figure, without a window, and exit\n";
        text += OptionHelp("--step N, --step=N",
                           "open the lesson window at step N, from 0 to " + std::to_string(kClosingStep) +
                               " (the closing text), as playing the steps before it shows it");
        text += OptionHelp("--lang " + LanguageCodes() + ", --lang=L",
                           "show the lesson, its pictures and its handout in " + LanguageNames(false) +
                               "; without it, in the system's preferred language where that is one of them, else in " +
                               SourceLanguage().englishName);
        text += OptionHelp("--contrast high|normal, --contrast=C",
                           "show the lesson and its pictures in the high-contrast theme, or in the normal "
                           "one; without it, as Windows' high-contrast setting says, and the normal one "
                           "on Linux, which has no such setting to read");
        text +=
            "\n"
            "A missing folder for the files written is created. A file that cannot be\n"
            "written ends the program with exit code 1; a wrong argument with code 2.\n";
        return text;
    }();
    return usage;
}

// What the command line asks for.
enum class TAction { Lesson, Explore, ExportSteps, ExportPdf, Exit };

// The scales the pictures may be painted at, in device pixels per pixel.
constexpr double kLeastExportScale = 1.0, kGreatestExportScale = 4.0;

struct CommandLine {
    TAction action = TAction::Lesson;
    int exitCode = 0;
    std::string path;    // the folder or file an export writes
    double scale = 1.0;  // the pictures' device scale
    const TLanguage* language = nullptr;  // as asked with --lang
    std::optional<TContrast> contrast;    // as asked with --contrast
    std::optional<int32_t> step;          // as asked with --step
    int problem = 0;                      // the exploration asked for
};

CommandLine UsageError(const std::string& what, std::string_view arg) {
    std::fprintf(stderr, "mordune: %s '%.*s'\n%s", what.c_str(), static_cast<int>(arg.size()), arg.data(),
                 Usage().c_str());
    return {TAction::Exit, 2, {}, 1.0, {}, {}, {}};
}

// A scale written as a plain decimal number (2, 1.5) within the pictures'
// range; nothing else.
std::optional<double> ReadScale(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    if (value < kLeastExportScale || value > kGreatestExportScale) return std::nullopt;
    return value;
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
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        std::fputs(Usage().c_str(), stdout);
        return {TAction::Exit, 0, {}, 1.0, {}, {}, {}};
    }
    if (first == "--version" || first == "-V") {
        std::printf("mordune %s\n", MORDUNE_VERSION);
        return {TAction::Exit, 0, {}, 1.0, {}, {}, {}};
    }
    // The scale and the language may stand anywhere: each is taken out,
    // with its value, and the rest read as without them.
    constexpr std::string_view kScale = "--scale", kLang = "--lang", kContrast = "--contrast", kStep = "--step";
    std::optional<double> scale;
    const TLanguage* language = nullptr;
    std::optional<TContrast> contrast;
    std::optional<int32_t> step;
    std::string_view scaleOption, stepOption;
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto option = [&arg](std::string_view name) {
            return arg == name || (arg.starts_with(name) && arg.substr(name.size()).starts_with('='));
        };
        const std::string_view name = option(kScale)      ? kScale
                                      : option(kLang)     ? kLang
                                      : option(kContrast) ? kContrast
                                      : option(kStep)     ? kStep
                                                          : std::string_view();
        if (name.empty()) {
            args.push_back(arg);
            continue;
        }
        const bool joined = arg.size() > name.size();
        const std::string_view value = joined ? arg.substr(name.size() + 1)
                                       : i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        if (name == kLang) {
            if (language) return UsageError("--lang is given twice", arg);
            language = FindLanguage(value);
            if (!language) return UsageError("--lang needs " + LanguageNames(true) + ", not", value);
            continue;
        }
        if (name == kContrast) {
            if (contrast) return UsageError("--contrast is given twice", arg);
            if (value == "high") contrast = TContrast::High;
            else if (value == "normal") contrast = TContrast::Normal;
            else return UsageError("--contrast needs high or normal, not", value);
            continue;
        }
        if (name == kStep) {
            if (step) return UsageError("--step is given twice", arg);
            step = ReadStep(value);
            if (!step) return UsageError("--step needs a step from 0 to " + std::to_string(kClosingStep) + ", not", value);
            stepOption = arg;
            continue;
        }
        if (scale) return UsageError("--scale is given twice", arg);
        if (value.empty()) return UsageError("--scale needs a number from 1 to 4", arg);
        scale = ReadScale(value);
        if (!scale) return UsageError("--scale needs a number from 1 to 4, not", value);
        scaleOption = arg;
    }
    if (args.empty()) {
        if (scale) return UsageError("--scale goes with --export-steps", scaleOption);
        CommandLine lesson;
        lesson.language = language;
        lesson.contrast = contrast;
        lesson.step = step;
        return lesson;
    }
    // A step is shown in the lesson window; the exports write every step.
    if (step) return UsageError("--step opens the lesson window and goes with no export", stepOption);
    const std::string_view arg = args.front();
    const int count = static_cast<int>(args.size());
    // An exploration, by its problem's number, and nothing else with it.
    constexpr std::string_view kExplore = "--explore";
    if (arg == kExplore || (arg.starts_with(kExplore) && arg.substr(kExplore.size()).starts_with('='))) {
        const bool joined = arg.size() > kExplore.size();
        const std::string_view problem = joined ? arg.substr(kExplore.size() + 1)
                                         : count >= 2 ? args[1] : std::string_view();
        if (problem != "1" && problem != "2" && problem != "3")
            return UsageError("--explore needs 1, 2 or 3, not", problem);
        if (count != (joined ? 1 : 2)) return UsageError("unexpected argument", args[joined ? 1 : 2]);
        if (scale) return UsageError("--scale goes with --export-steps", scaleOption);
        CommandLine explore;
        explore.action = TAction::Explore;
        explore.language = language;
        explore.contrast = contrast;
        explore.problem = problem[0] - '0';
        return explore;
    }
    for (const Export& e : kExports) {
        // The path follows as the next argument or after "=", and nothing
        // else may come with it but the scale.
        const bool joined = arg.starts_with(e.option) && arg.substr(e.option.size()).starts_with('=');
        if (arg != e.option && !joined) continue;
        const std::string_view path = joined ? arg.substr(e.option.size() + 1)
                                      : count >= 2 ? args[1] : std::string_view();
        if (path.empty() || count != (joined ? 1 : 2))
            return UsageError(std::string(e.option) + " needs " + e.needs + " and nothing else", arg);
        if (scale && e.action != TAction::ExportSteps)
            return UsageError("--scale goes with --export-steps", scaleOption);
        return {e.action, 0, std::string(path), scale.value_or(1.0), language, contrast, {}};
    }
    return UsageError(arg.starts_with('-') ? "unknown option" : "unexpected argument", arg);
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
    UseLessonLanguage(commandLine.language);
    SetContrastAsked(commandLine.contrast);
    AskStartStep(commandLine.step);
    TApplication application(argc, argv);
    switch (commandLine.action) {
    case TAction::ExportSteps:
        return Export(application, [&](TFormMain& form) {
            for (const std::string& path : ExportSteps(form, commandLine.path, commandLine.scale))
                std::printf("%s\n", path.c_str());
        });
#if MORDUNE_PDF_HANDOUT
    case TAction::ExportPdf:
        return Export(application, [&](TFormMain& form) {
            ExportHandout(form, commandLine.path);
            std::printf("%s\n", commandLine.path.c_str());
        });
#endif
    case TAction::Explore: {
        application.Initialize();
        CreateExploration(application, commandLine.problem);
        return application.Run();
    }
    default:
        application.Initialize();
        application.CreateForm(FormMain);
        return application.Run();
    }
}
