// Finishing tools on a full-size 2800-pixel seal raster.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/pixels/canvas.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"
#include "raster/correction.h"
#include "raster/negative_mirror.h"
#include "raster/rotation.h"

namespace velund {
namespace {

constexpr int kSide = 2800;

// A seal as the render leaves it: background outside, two ink rings, white
// paper inside, rows of small letter-like blocks along the ring, a centre
// emblem and a few lines of centre text.
const Bitmap& sealRaster() {
    static const Bitmap raster = [] {
        Bitmap b(kSide, kSide, PixelFormat::Rgb16, 0xFDFDFD);
        Canvas c(b);
        auto disc = [&](int inset, Color color) {
            c.setPenColor(color);
            c.setBrushColor(color);
            c.ellipse(inset, inset, kSide - inset, kSide - inset);
        };
        disc(60, 0x000000);
        disc(100, 0xFFFFFF);
        disc(140, 0x000000);
        disc(160, 0xFFFFFF);
        c.setPenColor(0x000000);
        c.setBrushColor(0x000000);
        const double pi = 3.14159265358979;
        for (int i = 0; i < 60; ++i) {  // letters along the ring
            const double a = 2 * pi * i / 60;
            const int x = kSide / 2 + static_cast<int>(1100 * std::cos(a));
            const int y = kSide / 2 + static_cast<int>(1100 * std::sin(a));
            const Point quad[] = {
                {x - 40, y - 50}, {x + 40, y - 40}, {x + 30, y + 50}, {x - 45, y + 40}};
            c.polygon(quad);
        }
        c.ellipse(1000, 1000, 1800, 1800);  // emblem
        c.setPenColor(0xFFFFFF);
        c.setBrushColor(0xFFFFFF);
        c.ellipse(1100, 1100, 1700, 1700);
        c.setPenColor(0x000000);
        c.setBrushColor(0x000000);
        for (int line = 0; line < 3; ++line)  // centre text
            for (int ch = 0; ch < 20; ++ch)
                c.fillRect(700 + ch * 70, 1900 + line * 120, 750 + ch * 70, 1990 + line * 120);
        return b;
    }();
    return raster;
}

ProgressReporter& reporter() {
    static ProgressReporter p([](const std::string& t) { benchmark::DoNotOptimize(t.data()); });
    p.setEnabled(true);
    return p;
}

// Runs `tool` on a fresh copy of the seal in every iteration; the copy is not
// timed.
template <class Tool>
void onFreshSeal(benchmark::State& state, Tool&& tool) {
    Bitmap b;
    for (auto _ : state) {
        state.PauseTiming();
        b = sealRaster();
        state.ResumeTiming();
        tool(b);
        benchmark::DoNotOptimize(b.pixels().data());
    }
}

void BM_Smear(benchmark::State& state) {
    RandomGenerator random(1);
    const int lines = static_cast<int>(state.range(0));
    onFreshSeal(state, [&](Bitmap& b) {
        Color ink = 0;
        correctionRun(b, {0, 0}, lines, {CorrectionKind::Blur, 3, ink}, random, &reporter());
    });
}
BENCHMARK(BM_Smear)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Inaccuracy(benchmark::State& state) {
    RandomGenerator random(1);
    const int lines = static_cast<int>(state.range(0));
    onFreshSeal(state, [&](Bitmap& b) {
        Color ink = 0;
        correctionRun(b, {kSide / 2, 0}, lines, {CorrectionKind::Inaccuracy, 3, ink}, random,
                      &reporter());
    });
}
BENCHMARK(BM_Inaccuracy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The automatic correction at the default 1000 lines: blur toward one cell,
// inaccuracy toward the opposite one.
void BM_AutoCorrection(benchmark::State& state) {
    RandomGenerator random(1);
    onFreshSeal(state, [&](Bitmap& b) {
        Color ink = 0;
        const AutoCorrectionTargets t = chooseAutoCorrectionTargets(kSide, kSide, random);
        correctionRun(b, {t.blur.x, t.blur.y}, 1000, {CorrectionKind::Blur, 3, ink}, random,
                      &reporter());
        correctionRun(b, {t.inaccuracy.x, t.inaccuracy.y}, 1000,
                      {CorrectionKind::Inaccuracy, 3, ink}, random, &reporter());
    });
}
BENCHMARK(BM_AutoCorrection)->Unit(benchmark::kMillisecond);

void BM_RotatePlain17(benchmark::State& state) {
    onFreshSeal(state, [](Bitmap& b) { rotatePlain(b, 17, &reporter()); });
}
BENCHMARK(BM_RotatePlain17)->Unit(benchmark::kMillisecond);

void BM_RotateGhosted30(benchmark::State& state) {
    RandomGenerator random(1);
    onFreshSeal(state, [&](Bitmap& b) { rotateGhosted(b, 30, random, &reporter()); });
}
BENCHMARK(BM_RotateGhosted30)->Unit(benchmark::kMillisecond);

void BM_Negative(benchmark::State& state) {
    onFreshSeal(state, [](Bitmap& b) { negative(b, &reporter()); });
}
BENCHMARK(BM_Negative)->Unit(benchmark::kMillisecond);

void BM_Mirror(benchmark::State& state) {
    onFreshSeal(state, [](Bitmap& b) { mirror(b, &reporter()); });
}
BENCHMARK(BM_Mirror)->Unit(benchmark::kMillisecond);

// The fill of the click mode "Заливка" on the background around the seal.
void BM_FillBackground(benchmark::State& state) {
    onFreshSeal(state, [](Bitmap& b) {
        Canvas c(b);
        c.setBrushColor(0x3050A0);
        c.floodFill(0, 0, b.pixel(0, 0));
    });
}
BENCHMARK(BM_FillBackground)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velund
