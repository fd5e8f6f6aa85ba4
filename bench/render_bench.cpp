// Render pipeline benchmarks: the start-up seal as the preview window and as
// the full-resolution raster, and a frame of 40 pictures (the built-in
// triangle) on a circle and on a rectangle at full resolution.
#include <benchmark/benchmark.h>

#include "outline/shapes.h"
#include "shell/seal_renderer.h"

namespace velund {
namespace {

// Every layer of the seal, as the program renders it; status texts go
// nowhere, as on a terminal without a progress bar.
struct Bench {
    Bench() { seal.renderer().setPreviewWindowVisible(true); }
    TSealDesign design = startupDesign();
    TSealTexts texts = startupTexts();
    SealRenderer seal{design, texts, [](const std::string&) {}};
    Renderer& renderer = seal.renderer();
};

void run(benchmark::State& state, Bench& b, int side, bool fullResolution) {
    Bitmap target(side, side, PixelFormat::Rgb16);
    for (auto _ : state) {
        b.renderer.preview(target, fullResolution);
        benchmark::DoNotOptimize(target.row(0));
    }
}

void BM_StartupPreview140(benchmark::State& state) {
    Bench b;
    run(state, b, 140, false);
}
BENCHMARK(BM_StartupPreview140)->Unit(benchmark::kMicrosecond);

void BM_StartupRaster2800(benchmark::State& state) {
    Bench b;
    run(state, b, 2800, true);
}
BENCHMARK(BM_StartupRaster2800)->Unit(benchmark::kMillisecond);

void BM_PictureFrameCircle2800(benchmark::State& state) {
    Bench b;
    b.design.frameOfPictures = true;
    run(state, b, 2800, true);
}
BENCHMARK(BM_PictureFrameCircle2800)->Unit(benchmark::kMillisecond);

void BM_PictureFrameRectangle2800(benchmark::State& state) {
    Bench b;
    b.design.frameOfPictures = true;
    b.design.outlineKind = TOutlineKind::Rectangle;
    b.design.radiusXMm = 19;
    b.design.radiusYMm = 12;
    buildRectangle(b.design, 19, 12);
    run(state, b, 2800, true);
}
BENCHMARK(BM_PictureFrameRectangle2800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velund
