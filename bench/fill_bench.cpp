// Flood fill of a 1400 x 800 region against a plain QImage::fill of the same
// pixels. Each flood-fill benchmark reports its pixels per second and its
// time as a multiple of the plain fill's: "x_plain_fill" compares the mean
// times, "x_plain_fill_best" the fastest single fills.
//
// The plain fill only writes, with stores that bypass the caches, so its time
// does not depend on what else runs on the machine. A flood fill must read
// every pixel before it paints it; when other programs push the bitmap out
// of the caches, its reads come from main memory and its mean time grows
// several times. The best times show the fill itself.
#include "canvas.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <chrono>

namespace {

constexpr int32_t kWidth = 1400, kHeight = 800;
constexpr double kPixels = double{kWidth} * kHeight;

using Clock = std::chrono::steady_clock;

// Pixels in Qt's own layout: white and red.
constexpr uint32_t kWhitePixel = 0xFFFFFFFFu, kRedPixel = 0xFFFF0000u;

struct Timing {
    double meanSeconds = 0.0;
    double bestSeconds = 0.0;
};

// Runs the benchmark loop, timing every iteration.
template <class Operation>
Timing TimeLoop(benchmark::State& state, Operation operation) {
    double best = 1e30, total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        operation();
        benchmark::ClobberMemory();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        best = std::min(best, seconds);
        total += seconds;
    }
    state.counters["pixels/s"] = benchmark::Counter(kPixels, benchmark::Counter::kIsIterationInvariantRate);
    return Timing{total / static_cast<double>(state.iterations()), best};
}

// The plain fill, alternating between two colours.
class PlainFill {
public:
    PlainFill() : image_(kWidth, kHeight, QImage::Format_RGB32) {}
    void operator()() {
        image_.fill(pixel_);
        pixel_ ^= kWhitePixel ^ kRedPixel;
        benchmark::DoNotOptimize(image_.constBits());
    }

private:
    QImage image_;
    uint32_t pixel_ = kWhitePixel;
};

// The yardstick, as BM_PlainFill measured it.
Timing plainFill;

void BM_PlainFill(benchmark::State& state) {
    plainFill = TimeLoop(state, PlainFill());
}
BENCHMARK(BM_PlainFill)->MinWarmUpTime(0.5);

void ReportAgainstPlainFill(benchmark::State& state, const Timing& fill) {
    if (plainFill.meanSeconds == 0.0) {
        state.SkipWithError("run BM_PlainFill as well, it is the yardstick");
        return;
    }
    state.counters["x_plain_fill"] = fill.meanSeconds / plainFill.meanSeconds;
    state.counters["x_plain_fill_best"] = fill.bestSeconds / plainFill.bestSeconds;
}

// Surface mode over the whole bitmap, which turns from white to red and back:
// every fill covers all pixels.
void BM_FloodFillSolidSurface(benchmark::State& state) {
    TCanvas canvas(kWidth, kHeight);
    TColor colors[2] = {clWhite, clRed};
    const Timing fill = TimeLoop(state, [&] {
        canvas.Brush.Color = colors[1];
        canvas.FloodFill(kWidth / 2, kHeight / 2, colors[0], fsSurface);
        std::swap(colors[0], colors[1]);
    });
    ReportAgainstPlainFill(state, fill);
}
BENCHMARK(BM_FloodFillSolidSurface)->MinWarmUpTime(0.5);

// Border mode: the painted pixels still differ from the border colour, so the
// fill must keep track of what it has done rather than of colours.
void BM_FloodFillSolidBorder(benchmark::State& state) {
    TCanvas canvas(kWidth, kHeight);
    canvas.Brush.Color = clRed;
    const Timing fill = TimeLoop(state, [&] { canvas.FloodFill(kWidth / 2, kHeight / 2, clBlack, fsBorder); });
    ReportAgainstPlainFill(state, fill);
}
BENCHMARK(BM_FloodFillSolidBorder)->MinWarmUpTime(0.5);

// A hatched brush, as the polygon fill uses it: every eighth pixel is painted.
void BM_FloodFillHatchBorder(benchmark::State& state) {
    TCanvas canvas(kWidth, kHeight);
    canvas.Brush.Color = clRed;
    canvas.Brush.Style = bsFDiagonal;
    const Timing fill = TimeLoop(state, [&] { canvas.FloodFill(kWidth / 2, kHeight / 2, clBlack, fsBorder); });
    ReportAgainstPlainFill(state, fill);
}
BENCHMARK(BM_FloodFillHatchBorder)->MinWarmUpTime(0.5);

}  // namespace

BENCHMARK_MAIN();
