// Where users wait, side by side in one run:
//  - whole processes, timed by the CPU the child used (user + system, the
//    "Time" column; wall time in the counters): the minimal C writer of a
//    2800-pixel ring PNG (the yardstick), velund-render writing the README's
//    seal at 2800 and the start-up seal at 250 pixels;
//  - 200 seals of a table at 1000 pixels: one --merge run with -j 2 against
//    one velund-render process per seal (seals per second of wall time);
//  - the ghosted rotation by 30 degrees of the README's seal at 2800 pixels
//    in process, alone and as the designer's command (snapshot, view and
//    status texts included).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cli/apply_options.h"
#include "cli/finishing.h"
#include "platform/system/random.h"
#include "platform/system/temp_folder.h"
#include "platform/text/numbers.h"
#include "raster/rotation.h"
#include "tests/support/readme_seal.h"

namespace velund {
namespace {

struct ChildCost {
    bool ok = false;
    double cpuSeconds = 0, wallSeconds = 0;
};

// Runs `args` (argv[0] first) with no output and measures it.
ChildCost runChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Started as a shell starts a program, without a copy of this process:
    // the child's time is the program's own, not that of undoing a copy of
    // the benchmark's memory.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid = -1;
    ChildCost cost;
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return cost;
    cost.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

// Each iteration one run of `args`; the time is the child's CPU.
void timeProcess(benchmark::State& state, const std::vector<std::string>& args) {
    double wall = 0;
    for (auto _ : state) {
        const ChildCost cost = runChild(args);
        if (!cost.ok) {
            state.SkipWithError(("failed: " + args.front()).c_str());
            break;
        }
        state.SetIterationTime(cost.cpuSeconds);
        wall += cost.wallSeconds;
    }
    state.counters["wall_ms"] = benchmark::Counter(wall * 1000, benchmark::Counter::kAvgIterations);
}

#ifdef VELUND_RENDER
std::vector<std::string> render(const TempFolder& folder, std::vector<std::string> options) {
    std::vector<std::string> args{VELUND_RENDER, "-q", "-o", folder.file("seal.png").string()};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}
#endif

void BM_ProcessRingYardstick2800(benchmark::State& state) {
    const TempFolder folder;
    timeProcess(state, {VELUND_RING_YARDSTICK, folder.file("ring.png").string()});
}
BENCHMARK(BM_ProcessRingYardstick2800)->UseManualTime()->Unit(benchmark::kMillisecond);

#ifdef VELUND_RENDER
void BM_ProcessReadmeSeal2800(benchmark::State& state) {
    const TempFolder folder;
    timeProcess(state, render(folder, testing::readmeSealOptions({"--size", "2800"})));
}
BENCHMARK(BM_ProcessReadmeSeal2800)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessStartupSeal250(benchmark::State& state) {
    const TempFolder folder;
    timeProcess(state, render(folder, {"--size", "250"}));
}
BENCHMARK(BM_ProcessStartupSeal250)->UseManualTime()->Unit(benchmark::kMillisecond);

// A table of 200 firms and the design's texts that name its columns.
struct Firms {
    static constexpr int kRows = 200;
    TempFolder folder;
    std::vector<std::vector<std::string>> rows;
    Firms() {
        std::ofstream table(folder.file("firms.csv"));
        table << "ИНН,Название,Город\n";
        for (int i = 0; i < kRows; ++i) {
            rows.push_back({std::to_string(7700000000LL + i * 7919), "ФИРМА № " + std::to_string(i),
                            i % 2 ? "МОСКВА" : "ТВЕРЬ"});
            table << rows.back()[0] << ",\"" << rows.back()[1] << "\"," << rows.back()[2] << "\n";
        }
    }
    static std::vector<std::string> texts(const std::string& name, const std::string& town,
                                          const std::string& inn) {
        return {"--upper",    "ООО «" + name + "»", "--lower", "* " + town + " *", "--center",
                "ИНН " + inn, "--center-size",      "5",       "--size",           "1000"};
    }
};

void BM_Merge200Rows1000Jobs2(benchmark::State& state) {
    Firms firms;
    std::vector<std::string> args{
        VELUND_RENDER, "-q", "--merge", firms.folder.file("firms.csv"),
        "-j",          "2",  "-o",      (firms.folder.path() / "out/{ИНН}.png").string()};
    const auto texts = Firms::texts("{Название}", "{Город}", "{ИНН}");
    args.insert(args.end(), texts.begin(), texts.end());
    double wall = 0;
    for (auto _ : state) {
        const ChildCost cost = runChild(args);
        if (!cost.ok) state.SkipWithError("the merge failed");
        state.SetIterationTime(cost.wallSeconds);
        wall += cost.wallSeconds;
    }
    state.counters["seals_per_s"] = Firms::kRows * state.iterations() / wall;
}
BENCHMARK(BM_Merge200Rows1000Jobs2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OneProcessPerSeal200Rows1000(benchmark::State& state) {
    Firms firms;
    double wall = 0;
    for (auto _ : state) {
        double iteration = 0;
        for (const auto& row : firms.rows) {
            std::vector<std::string> args{VELUND_RENDER, "-q", "-o",
                                          firms.folder.file(row[0] + ".png").string()};
            const auto texts = Firms::texts(row[1], row[2], row[0]);
            args.insert(args.end(), texts.begin(), texts.end());
            const ChildCost cost = runChild(args);
            if (!cost.ok) state.SkipWithError("a seal failed");
            iteration += cost.wallSeconds;
        }
        state.SetIterationTime(iteration);
        wall += iteration;
    }
    state.counters["seals_per_s"] = Firms::kRows * state.iterations() / wall;
}
BENCHMARK(BM_OneProcessPerSeal200Rows1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif

// The README's seal rendered at 2800 pixels in a window as velund-render
// opens it, or as the designer does (`designer`: undo files, view).
struct RenderedSeal {
    char savedSeparator = decimalSeparator();
    cli::CliServices services;
    ManualClock clock;
    ClockTimers timers{clock};
    std::unique_ptr<MainWindow> window;
    explicit RenderedSeal(bool designer) {
        std::vector<std::string> args = testing::readmeSealOptions({"--size", "2800"});
        args.insert(args.begin(), {"-o", "seal.png"});
        const cli::Options options = cli::parseOptions(args);
        WindowEnvironment env(services.services, timers);
        env.decimalSeparator = '.';
        env.seed = 1;
        env.undoHistory = designer;
        env.views = designer;
        env.newSealTemplate = designer;
        window = std::make_unique<MainWindow>(env);
        window->FormCreate();
        cli::applyOptions(options, *window, services);
        cli::createRaster(*window, services);
    }
    ~RenderedSeal() {
        window.reset();
        setDecimalSeparator(savedSeparator);
    }
};

void BM_GhostedRotation30Core2800(benchmark::State& state) {
    RenderedSeal seal(false);
    const Bitmap rendered = seal.window->rasterPage.raster();
    RandomGenerator random(1);
    for (auto _ : state) {
        state.PauseTiming();
        Bitmap raster = rendered;
        state.ResumeTiming();
        rotateGhosted(raster, 30, random);
        benchmark::DoNotOptimize(raster.row(0));
    }
}
BENCHMARK(BM_GhostedRotation30Core2800)->Unit(benchmark::kMillisecond);

// "С размытием" checked, 30 in the angle box, "Повернуть".
void BM_GhostedRotation30Designer2800(benchmark::State& state) {
    RenderedSeal seal(true);
    RasterPage& page = seal.window->rasterPage;
    const Bitmap rendered = page.raster();
    page.CheckBox17.setChecked(true);
    page.Edit14.setText("30");
    for (auto _ : state) {
        state.PauseTiming();
        page.raster() = rendered;
        state.ResumeTiming();
        page.SpeedButton30.click();
        benchmark::DoNotOptimize(page.raster().row(0));
    }
}
BENCHMARK(BM_GhostedRotation30Designer2800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velund
