// Picture files: the cost of refusing each hostile seed of the picture fuzz
// corpus (fuzz/corpus/picture_fuzz: huge claims, truncated and damaged
// files), read from disk as a user's file would be. Each must be refused in
// well under a second; the readers before the size budget took up to 17 s
// and 3 GB for some of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/pixels/picture_file.h"

namespace velund {
namespace {

const char* const kRefused[] = {
    "jpeg-claims-20000x20000.jpg",
    "png-20000x20000-blank.png",
    "png-header-claims-20000x20000.png",
    "png-header-claims-8000x8000.png",
    "jpeg-progressive-claims-8000x8000.jpg",
    "png-ends-early.png",
    "jpeg-ends-early.jpg",
    "jpeg-data-segment-cut.jpg",
    "bmp-claims-20000x20000.bmp",
};

void BM_RefuseHostilePicture(benchmark::State& state) {
    const char* name = kRefused[state.range(0)];
    const std::filesystem::path file =
        std::filesystem::path(VELUND_FUZZ_CORPUS) / "picture_fuzz" / name;
    state.SetLabel(name);
    for (auto _ : state) {
        try {
            readPictureFile(file);
            state.SkipWithError("accepted");
            break;
        } catch (const PictureError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(BM_RefuseHostilePicture)
    ->DenseRange(0, std::size(kRefused) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velund
