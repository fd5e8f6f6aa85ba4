// velund-render: renders a seal at full resolution and writes it as PNG or BMP.
// The output file is written whole or not at all: a failed write leaves an
// existing file of that name as it was.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "center/startup_picture.h"
#include "cli/apply_options.h"
#include "cli/finishing.h"
#include "cli/options.h"
#include "cli/progress_bar.h"
#include "platform/pixels/bmp.h"
#include "platform/pixels/png_writer.h"
#include "shell/seal_renderer.h"

namespace {

constexpr const char* kProgram = "velund-render";

int usageError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return 2;
}

int failure(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velund;
    using namespace velund::cli;

    Options options;
    TSealDesign design = loadStartupDesign();
    TSealTexts texts = startupTexts();
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(usageText().c_str(), stdout);
            return 0;
        }
        if (!options.designPath.empty()) {
            throw UsageError("cannot read " + options.designPath +
                             ": parameter files are not supported by this version");
        }
        checkLengths(options, options.areaMm.value_or(design.sizeMm));
        applyOptions(options, design, texts);
    } catch (const UsageError& e) {
        return usageError(e.what());
    }

    if (!outlineReady(design)) return failure("Установите форму!");

    std::optional<ProgressBar> bar;
    if (!options.quiet && isatty(STDERR_FILENO)) bar.emplace(stderr);
    SealRenderer seal(design, texts, [&](const std::string& text) {
        if (bar) bar->show(text);
    });

    Bitmap raster(options.sizePx, options.sizePx, PixelFormat::Rgb16);
    try {
        seal.render(raster, true);
        RandomGenerator random;
        if (options.seed) {
            random.seed(*options.seed);
        } else {
            random.seedFromClock();
        }
        applyFinishing(options, raster, design.inkColor, random, seal.reporter());
        if (bar) bar->finish();
        if (options.format == OutputFormat::Png) {
            writePngFile(raster, options.outputPath);
        } else {
            writeBmpFile(options.outputPath, raster,
                         options.bmpBits == 24 ? BmpDepth::Bits24 : BmpDepth::Bits16);
        }
    } catch (const IoError& e) {
        if (bar) bar->finish();
        return failure(e.describe());
    } catch (const std::exception& e) {
        if (bar) bar->finish();
        return failure(options.outputPath + ": " + e.what());
    }
    return 0;
}
