// Output benchmarks, to be read side by side in one run:
//  - the whole velund-render process writing the README's seal at 2800 px
//    as PNG (indexed, with its resolution), against filling and writing a
//    white 2800 × 2800 RGB PNG with libpng at its default settings, the cost
//    of merely producing a picture file that size;
//  - the same seal as SVG in process (recording the layers and writing the
//    paths), and as a smooth PNG (the recording filled at 4 × 4 samples);
//  - encoding the 2800 px raster alone as PNG;
//  - a frame of 1,000 pictures on a zigzag of 999 corners at 2000 px as PNG,
//    SVG and PDF, each a whole velund-render process, with its processor
//    time, peak memory and file size as counters.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/apply_options.h"
#include "cli/finishing.h"
#include "cli/vector_output.h"
#include "platform/draw/smooth_raster.h"
#include "platform/draw/svg_writer.h"
#include "platform/pixels/png_writer.h"
#include "platform/system/temp_folder.h"
#include "platform/text/numbers.h"
#include "raster/picture_export.h"
#include "tests/support/child_process.h"
#include "tests/support/readme_seal.h"

namespace velund {
namespace {

const std::vector<std::string> kReadmeSeal = testing::readmeSealOptions({"--size", "2800"});

// A word for the shell, whatever it holds.
std::string quoted(const std::string& s) {
    std::string q(1, '\'');
    for (char c : s) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

void BM_ProcessReadmeSealPng2800(benchmark::State& state) {
#ifdef VELUND_RENDER
    const TempFolder folder;
    std::string cmd =
        std::string(VELUND_RENDER) + " -q -o " + quoted(folder.file("seal.png").string());
    for (const std::string& a : kReadmeSeal) {
        cmd.push_back(' ');
        cmd.append(quoted(a));
    }
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("velund-render failed");
    }
#else
    state.SkipWithError("velund-render not built");
#endif
}
BENCHMARK(BM_ProcessReadmeSealPng2800)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a white RGB picture filled and written with libpng's
// defaults (png_write_png, default compression and filters).
void BM_WhiteRgbPngLibpngDefaults2800(benchmark::State& state) {
    constexpr int kSide = 2800;
    const TempFolder folder;
    const std::string path = folder.file("white.png").string();
    for (auto _ : state) {
        std::vector<png_byte> pixels(static_cast<std::size_t>(kSide) * kSide * 3, 0xFF);
        std::vector<png_bytep> rows(kSide);
        for (int y = 0; y < kSide; ++y)
            rows[static_cast<std::size_t>(y)] = &pixels[static_cast<std::size_t>(y) * kSide * 3];
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) {
            state.SkipWithError("cannot write into the temporary folder");
            break;
        }
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png)) == 0) {
            png_init_io(png, f);
            png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_set_rows(png, info, rows.data());
            png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        }
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
    }
}
BENCHMARK(BM_WhiteRgbPngLibpngDefaults2800)->Unit(benchmark::kMillisecond)->UseRealTime();

// The README's seal in a started window, as velund-render makes it.
struct ReadmeSeal {
    char savedSeparator = decimalSeparator();
    cli::CliServices services;
    ManualClock clock;
    ClockTimers timers{clock};
    std::unique_ptr<MainWindow> window;
    cli::Options options;
    ReadmeSeal() {
        std::vector<std::string> args = kReadmeSeal;
        args.insert(args.begin(), {"-o", "seal.svg"});
        options = cli::parseOptions(args);
        WindowEnvironment env(services.services, timers);
        env.decimalSeparator = '.';
        env.seed = 1;
        window = std::make_unique<MainWindow>(env);
        window->FormCreate();
        cli::applyOptions(options, *window, services);
    }
    ~ReadmeSeal() {
        window.reset();
        setDecimalSeparator(savedSeparator);
    }
};

void BM_ReadmeSealSvg2800(benchmark::State& state) {
    ReadmeSeal seal;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const RecordingSurface recording = cli::recordSeal(*seal.window);
        const VectorPage page =
            cli::finishedPage(recording, seal.options, seal.window->design.sizeMm);
        bytes = encodeSvg(inkRegionOf(page)).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadmeSealSvg2800)->Unit(benchmark::kMillisecond);

void BM_ReadmeSealSmooth2800(benchmark::State& state) {
    ReadmeSeal seal;
    const RecordingSurface recording = cli::recordSeal(*seal.window);
    const VectorPage page = cli::finishedPage(recording, seal.options, seal.window->design.sizeMm);
    for (auto _ : state) {
        const SmoothRaster smooth = renderSmooth(inkRegionOf(page), {}, true);
        benchmark::DoNotOptimize(smooth.color.row(0));
    }
}
BENCHMARK(BM_ReadmeSealSmooth2800)->Unit(benchmark::kMillisecond);

// What velund-render --smooth --transparent does in process after the
// window is set up: record, ink region, coverage raster, PNG encoding.
void BM_ReadmeSealSmoothPng2800(benchmark::State& state) {
    ReadmeSeal seal;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const RecordingSurface recording = cli::recordSeal(*seal.window);
        const VectorPage page =
            cli::finishedPage(recording, seal.options, seal.window->design.sizeMm);
        const SmoothRaster smooth = renderSmooth(inkRegionOf(page), {}, true);
        PngOptions o;
        o.alpha = smooth.alpha;
        bytes = encodePng(smooth.color, o).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadmeSealSmoothPng2800)->Unit(benchmark::kMillisecond);

// The ink region of the README's seal alone (clipping included).
void BM_ReadmeSealInkRegion2800(benchmark::State& state) {
    ReadmeSeal seal;
    const RecordingSurface recording = cli::recordSeal(*seal.window);
    const VectorPage page = cli::finishedPage(recording, seal.options, seal.window->design.sizeMm);
    for (auto _ : state) {
        const InkRegion ink = inkRegionOf(page);
        benchmark::DoNotOptimize(ink.inks.data());
    }
}
BENCHMARK(BM_ReadmeSealInkRegion2800)->Unit(benchmark::kMillisecond);

void BM_ReadmeSealPngEncode2800(benchmark::State& state) {
    ReadmeSeal seal;
    cli::createRaster(*seal.window, seal.services);
    const Bitmap& raster = seal.window->rasterPage.raster();
    std::size_t bytes = 0;
    for (auto _ : state) {
        PngOptions o;
        o.pixelsPerMetre = pixelsPerMetre(raster.width(), seal.window->design.sizeMm);
        bytes = encodePng(raster, o).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadmeSealPngEncode2800)->Unit(benchmark::kMillisecond);

// A closed zigzag of 999 corners between radii 19 and 17 mm: its mitred
// sides run far across each other and beyond the drawing area.
std::string zigzag999() {
    std::string s = "polyline:";
    for (int i = 0; i < 999; ++i) {
        const double a = 2 * 3.141592653589793 * i / 999, r = i % 2 ? 19 : 17;
        s += std::to_string(r * std::cos(a)) + "," + std::to_string(r * std::sin(a));
        if (i < 998) s += ";";
    }
    return s;
}

// Argument: 0 PNG, 1 SVG, 2 PDF.
void BM_ProcessZigzagPictureFrame2000(benchmark::State& state) {
#ifdef VELUND_RENDER
    static const char* const kOutputs[] = {"seal.png", "seal.svg", "seal.pdf"};
    const TempFolder folder;
    const std::string output = folder.file(kOutputs[state.range(0)]).string();
    test::ProgramCost cost;
    for (auto _ : state) {
        cost = test::runProgram({VELUND_RENDER, "-q", "--shape", zigzag999(), "--frame-pictures",
                                 "1000,1.5", "--size", "2000", "-o", output});
        if (cost.seconds < 0) state.SkipWithError("velund-render failed");
    }
    state.counters["cpu_s"] = cost.seconds;
    state.counters["peak_MB"] = static_cast<double>(cost.peakKb) / 1024;
    std::error_code error;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(output, error));
#else
    state.SkipWithError("velund-render not built");
#endif
}
BENCHMARK(BM_ProcessZigzagPictureFrame2000)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace velund
