// Glyph engine speed: one rotated glyph drawn at a seal's character size, and
// one character measured at the 1000-point measuring size.
#include <benchmark/benchmark.h>

#include "platform/type/font_engine.h"

namespace velund {
namespace {

void BM_DrawRotatedGlyph(benchmark::State& state) {
    FontEngine& engine = FontEngine::instance();
    Bitmap target(1000, 1000, PixelFormat::Rgb32, 0xFDFDFD);
    const LogFont font{.faceName = "Arial", .height = 75, .escapement = 347};
    for (auto _ : state) {
        engine.draw(target, font, 500, 500, U"Ж", 0x0000C0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawRotatedGlyph);

// The same glyph at a new angle every time, as characters along a ring are.
void BM_DrawGlyphAlongARing(benchmark::State& state) {
    FontEngine& engine = FontEngine::instance();
    Bitmap target(1000, 1000, PixelFormat::Rgb32, 0xFDFDFD);
    LogFont font{.faceName = "Arial", .height = 75};
    int escapement = 0;
    for (auto _ : state) {
        font.escapement = escapement;
        escapement = (escapement + 37) % 3600;
        engine.draw(target, font, 500, 500, U"Ж", 0x0000C0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawGlyphAlongARing);

void BM_MeasureAt1000Points(benchmark::State& state) {
    FontEngine& engine = FontEngine::instance();
    const LogFont font{.faceName = "Arial", .height = pointsToHeight(1000)};
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.measure(font, U"Ж"));
}
BENCHMARK(BM_MeasureAt1000Points);

}  // namespace
}  // namespace velund
