// How long each scene of the lesson takes to draw, on the real form at the
// maximised 1600 x 1000 layout, offscreen.
#include "qt_backend.h"
#include "application.h"
#include "form_main.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

TFormMain* form = nullptr;

// Draws scene n (n = 11 is the closing step) as a click of "次へ" does.
void BM_Scene(benchmark::State& state) {
    const auto scene = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        form->ButtonNext->Tag = scene;
        form->ButtonNext->Click();
    }
}
BENCHMARK(BM_Scene)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// The same, until the scene is on the screen: the window repaints what the
// scene changed before the next click.
void BM_SceneOnScreen(benchmark::State& state) {
    const auto scene = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        form->ButtonNext->Tag = scene;
        form->ButtonNext->Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SceneOnScreen)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// The whole script from scene 0 to the closing text.
void BM_WholeScript(benchmark::State& state) {
    for (auto _ : state) {
        form->ButtonNext->Tag = 0;
        for (int i = 0; i < 12; ++i) form->ButtonNext->Click();
    }
}
BENCHMARK(BM_WholeScript)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const QString config = QDir::temp().filePath("mordune-bench-screen.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1600,"height":1000,)"
                   R"("logicalDpi":96,"dpr":1}],"windowFrameMargins":false})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    TQtBackend backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(form);
    form->Show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
