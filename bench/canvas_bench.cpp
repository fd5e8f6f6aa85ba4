// Hot paths of the raster layer.
#include <benchmark/benchmark.h>

#include "platform/pixels/canvas.h"

namespace velund {
namespace {

// One cell of a picture band: a small quadrilateral, as a frame picture pixel
// becomes on the target.
void BM_SmallQuadrilateral(benchmark::State& state) {
    Bitmap b(2800, 2800, PixelFormat::Rgb16, 0xFDFDFD);
    Canvas c(b);
    c.setBrushColor(0);
    c.setPenColor(0);
    const Point quad[] = {{1400, 100}, {1404, 101}, {1403, 105}, {1399, 104}};
    for (auto _ : state) {
        c.polygon(quad);
        benchmark::DoNotOptimize(b.pixels().data());
    }
}
BENCHMARK(BM_SmallQuadrilateral);

void BM_FilledEllipse2800(benchmark::State& state) {
    Bitmap b(2800, 2800, PixelFormat::Rgb16, 0xFDFDFD);
    Canvas c(b);
    c.setBrushColor(0);
    c.setPenColor(0);
    for (auto _ : state) {
        c.ellipse(0, 0, 2800, 2800);
        benchmark::DoNotOptimize(b.pixels().data());
    }
}
BENCHMARK(BM_FilledEllipse2800)->Unit(benchmark::kMillisecond);

void BM_BlockCopyAnd2800(benchmark::State& state) {
    Bitmap src(2800, 2800, PixelFormat::Rgb16, 0xFFFFFF);
    Bitmap dst(2800, 2800, PixelFormat::Rgb16, 0xFDFDFD);
    Canvas c(dst);
    for (auto _ : state) {
        c.copyRect({0, 0, 2800, 2800}, src, {0, 0}, RasterOp::SrcAnd);
        benchmark::DoNotOptimize(dst.pixels().data());
    }
}
BENCHMARK(BM_BlockCopyAnd2800)->Unit(benchmark::kMillisecond);

void BM_PixelReadWrite(benchmark::State& state) {
    Bitmap b(1000, 1000, PixelFormat::Rgb16, 0xFDFDFD);
    for (auto _ : state) {
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; ++x)
                b.setPixel(x, y, b.pixel(x, y) ^ 0x010101);
        benchmark::DoNotOptimize(b.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_PixelReadWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velund
