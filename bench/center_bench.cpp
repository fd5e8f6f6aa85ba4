// Centre benchmarks: putpicture with all five pictures shown (the built-in
// emblem, auto size 90 %) on a 2800-pixel raster, and uncolor on a
// 2000 × 2000 colour picture.
#include <benchmark/benchmark.h>

#include "center/putpicture.h"
#include "platform/pixels/uncolor.h"

namespace velund {
namespace {

void BM_PutPictureFive2800(benchmark::State& state) {
    TSealDesign design = startupDesign();
    for (TCenterPicture& p : design.pictures)
        p.inCenter = true;
    design.innerRadiusMm = 19;
    TRenderState render;
    render.sidePx = 2800;
    render.centerXPx = 1400;
    render.centerYPx = 1400;
    render.depthMm = 1;
    render.fullResolution = true;
    ProgressReporter reporter([](const std::string&) {});
    RenderProgress progress(render, reporter);
    progress.setPrefix(kCenterPicturesPrefix);
    RenderContext ctx{design, render, progress};
    Bitmap target(2800, 2800, PixelFormat::Rgb16, kWhite);
    for (auto _ : state) {
        putpicture(ctx, target);
        benchmark::DoNotOptimize(target.row(0));
    }
}
BENCHMARK(BM_PutPictureFive2800)->Unit(benchmark::kMillisecond);

void BM_Uncolor2000(benchmark::State& state) {
    Bitmap source(2000, 2000, PixelFormat::Rgb32);
    for (int y = 0; y < 2000; ++y)
        for (int x = 0; x < 2000; ++x)
            source.setPixel(x, y, rgb(x & 255, y & 255, (x ^ y) & 255));
    Bitmap target(0, 0, PixelFormat::Mono1);
    for (auto _ : state) {
        uncolor(source, 128, target, kBlack);
        benchmark::DoNotOptimize(target.row(0));
    }
}
BENCHMARK(BM_Uncolor2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velund
