// Saving and reading the new-seal template through a started window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "paramfile/parameters.h"
#include "tests/support/started_window.h"

namespace {

using Started = velund::testing::StartedWindow;

void BM_SaveTemplate(benchmark::State& state) {
    Started s;
    const auto path = s.window->tempFolder().file("bench.q80");
    for (auto _ : state)
        velund::saveParameterFile(path, s.window->parameterTarget());
}
BENCHMARK(BM_SaveTemplate)->Unit(benchmark::kMillisecond);

void BM_LoadTemplate(benchmark::State& state) {
    Started s;
    const auto path = s.window->tempFolder().file(velund::kTemplateFileName);
    for (auto _ : state) {
        velund::ParameterTarget target = s.window->parameterTarget();
        velund::loadParameterFile(path, target);
    }
}
BENCHMARK(BM_LoadTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
