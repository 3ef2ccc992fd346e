// How long one redraw of each exploration takes: the slider moved by one
// position, the figure cleared and drawn again and its numbers written, on
// the real form at the maximised 1600 x 1000 layout, offscreen, on a screen
// of one device pixel per pixel and on one of two, where the figure is
// painted at scale 2. "OnScreen" also lets the window repaint what changed.
// Goal: within 4 ms at scale 2.
//
// With --redraws=N (and --explore=1 or 2, --dpr=1 or 2) it runs no
// benchmark: it opens that exploration on that screen, redraws it N times
// and ends, for bench/explore_instructions.py, which counts the
// instructions of a redraw under valgrind.
#include "qt_backend.h"
#include "two_screens.h"
#include "application.h"
#include "form_explore1.h"
#include "form_explore2.h"
#include "form_explore3.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An exploration as the benchmark drives it: its form and its slider.
struct TExplored {
    TForm* form = nullptr;
    TTrackBar* bar = nullptr;
    TMyImage* image = nullptr;
};

TExplored Open(int explore) {
    TExplored e;
    if (explore == 1) {
        auto* form = new TFormExplore1();
        form->Show();
        QApplication::processEvents();
        e = {form, form->TrackBarPoint, form->Image()};
    } else if (explore == 2) {
        auto* form = new TFormExplore2();
        form->Show();
        QApplication::processEvents();
        e = {form, form->TrackBarUnit, form->Image()};
    } else {
        // D's slider: CD and the slope change, and the whole construction
        // with them.
        auto* form = new TFormExplore3();
        form->Show();
        QApplication::processEvents();
        e = {form, form->TrackBarD, form->Image()};
    }
    return e;
}

// The exploration's window on the screen of `dpr` device pixels per pixel;
// its figure paints anew there.
void UseScreenOf(const TExplored& e, int dpr) { MoveToScreenOf(QtWidget(e.form), *e.image, dpr, "explore_bench"); }

// One redraw: the slider a position on, or back.
void Redraw(const TExplored& e, int i) {
    const int32_t middle = (e.bar->Min() + e.bar->Max()) / 2;
    e.bar->Moved(middle + (i & 1));
}

TExplored gExplored[4];

void Explore(benchmark::State& state, int dpr, bool onScreen) {
    const auto explore = static_cast<int>(state.range(0));
    if (!gExplored[explore].form) gExplored[explore] = Open(explore);
    const TExplored& e = gExplored[explore];
    UseScreenOf(e, dpr);
    int i = 0;
    for (auto _ : state) {
        Redraw(e, ++i);
        if (onScreen) QApplication::processEvents();
    }
}

// The value of an option --name=value, or null.
const char* Option(int argc, char** argv, const char* name) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    UseTwoOffscreenScreens("explore-bench");
    TQtBackend backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    application.Initialize();

    if (const char* redraws = Option(argc, argv, "redraws")) {
        const char* explore = Option(argc, argv, "explore");
        const char* dpr = Option(argc, argv, "dpr");
        const TExplored e = Open(explore ? std::atoi(explore) : 1);
        UseScreenOf(e, dpr ? std::atoi(dpr) : 2);
        for (int i = 0, n = std::atoi(redraws); i < n; ++i) {
            Redraw(e, i);
            QApplication::processEvents();
        }
        delete e.form;
        return 0;
    }

    for (const int dpr : {1, 2}) {
        const std::string at = dpr == 2 ? "AtScale2" : "";
        benchmark::RegisterBenchmark(("BM_ExploreRedraw" + at).c_str(), Explore, dpr, false)
            ->DenseRange(1, 3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ExploreRedrawOnScreen" + at).c_str(), Explore, dpr, true)
            ->DenseRange(1, 3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (TExplored& e : gExplored) delete e.form;
    return 0;
}
