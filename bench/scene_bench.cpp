// How long each scene of the lesson takes to draw, on the real form at the
// maximised 1600 x 1000 layout, offscreen: on a screen of one device pixel
// per pixel and on one of two, where the figure is painted at scale 2. The
// form's window moves from the first screen to the second between the two,
// as a window dragged to another monitor does. At the end the time of each
// scale-2 benchmark is printed as a multiple of its scale-1 counterpart.
#include "qt_backend.h"
#include "two_screens.h"
#include "application.h"
#include "form_main.h"
#include "lesson_steps.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

TFormMain* form = nullptr;
QWidget* window = nullptr;

// Moves the form's window to the screen of `dpr` device pixels per pixel;
// the form paints its picture anew there.
void UseScreenOf(int dpr) { MoveToScreenOf(window, *form->Image(), dpr, "scene_bench"); }

// Draws scene n (n = kClosingStep is the closing step) as a click of "次へ" does.
void Scene(benchmark::State& state, int dpr) {
    const auto scene = static_cast<int32_t>(state.range(0));
    UseScreenOf(dpr);
    for (auto _ : state) {
        form->ButtonNext->Tag = scene;
        form->ButtonNext->Click();
    }
}

// The same, until the scene is on the screen: the window repaints what the
// scene changed before the next click.
void SceneOnScreen(benchmark::State& state, int dpr) {
    const auto scene = static_cast<int32_t>(state.range(0));
    UseScreenOf(dpr);
    for (auto _ : state) {
        form->ButtonNext->Tag = scene;
        form->ButtonNext->Click();
        QApplication::processEvents();
    }
}

// The whole script from scene 0 to the closing text.
void WholeScript(benchmark::State& state, int dpr) {
    UseScreenOf(dpr);
    for (auto _ : state) {
        form->ButtonNext->Tag = 0;
        for (int i = 0; i < kStepsPerPass; ++i) form->ButtonNext->Click();
    }
}

// The benchmarks on the screen of one device pixel per pixel keep their
// names (BM_Scene/3, ...); on the screen of two, "AtScale2" follows the
// name (BM_SceneAtScale2/3, ...).
constexpr const char* kAtScale2 = "AtScale2";

void RegisterBenchmarks() {
    for (const int dpr : {1, 2}) {
        const std::string at = dpr == 2 ? kAtScale2 : "";
        benchmark::RegisterBenchmark(("BM_Scene" + at).c_str(), Scene, dpr)
            ->DenseRange(0, kClosingStep)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SceneOnScreen" + at).c_str(), SceneOnScreen, dpr)
            ->DenseRange(0, kClosingStep)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_WholeScript" + at).c_str(), WholeScript, dpr)
            ->Unit(benchmark::kMillisecond);
    }
}

// The console's report, and then each scale-2 time as a multiple of the
// scale-1 time of the same benchmark (the median of its repetitions, where
// it repeats).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, their median.
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name != "median" : run.repetitions > 1) continue;
            std::string name = run.run_name.str();
            const std::string::size_type at = name.find(kAtScale2);
            const int dpr = at == std::string::npos ? 1 : 2;
            if (dpr == 2) name.erase(at, std::string(kAtScale2).size());
            if (times_.find(name) == times_.end()) order_.push_back(name);
            times_[name][dpr] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %10s %10s %7s\n", "scale 2 against scale 1", "dpr 1", "dpr 2", "ratio");
        for (const std::string& name : order_) {
            const auto& t = times_[name];
            if (t.count(1) == 0 || t.count(2) == 0 || t.at(1) <= 0.0) continue;
            std::printf("%-36s %10.3f %10.3f %6.2fx\n", name.c_str(), t.at(1), t.at(2), t.at(2) / t.at(1));
        }
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::map<int, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    UseTwoOffscreenScreens("bench");
    TQtBackend backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(form);
    form->Show();
    QApplication::processEvents();
    // The form's window: the one shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) window = w;
    RegisterBenchmarks();
    // The ratios follow the console's report; another format (--benchmark_format=json)
    // is left as it is.
    bool console = true;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--benchmark_format=") && std::string(argv[i]) != "--benchmark_format=console")
            console = false;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    if (console) benchmark::RunSpecifiedBenchmarks(&reporter);
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
