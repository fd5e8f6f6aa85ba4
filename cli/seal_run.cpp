#include "cli/seal_run.h"

#include "cli/apply_options.h"
#include "cli/finishing.h"
#include "cli/raster_output.h"
#include "cli/vector_output.h"
#include "paramfile/parameters.h"
#include "platform/draw/pdf_writer.h"
#include "platform/draw/smooth_raster.h"
#include "platform/draw/svg_writer.h"
#include "platform/pixels/png_writer.h"
#include "platform/system/data_folder.h"
#include "platform/system/io_error.h"
#include "raster/picture_export.h"

namespace velund::cli {

namespace {

// Opens a design file as "Открыть параметры" does; a file that cannot be read
// is a usage error naming it.
void loadDesign(MainWindow& window, const std::string& path) {
    try {
        ParameterTarget target = window.parameterTarget();
        loadParameterFile(path, target);
    } catch (const IoError& e) {
        throw UsageError(e.describe());
    } catch (const std::exception& e) {
        throw UsageError("cannot read " + path + ": not a Velund design file (" + e.what() + ")");
    }
}

}  // namespace

SealRun::SealRun(const Options& options) {
    env_.decimalSeparator = '.';
    env_.currentFolder = dataFolder();
    env_.seed = options.seed;
    env_.fontFamilies = std::vector<std::string>{};
    // Nothing here creates a new seal, undoes or looks at the view.
    env_.newSealTemplate = false;
    env_.undoHistory = false;
    env_.views = false;
}

void SealRun::openDesign(const Options& options) {
    window_ = std::make_unique<MainWindow>(env_);
    window_->FormCreate();
    if (options.designGiven) loadDesign(*window_, options.designPath);
    checkLengths(options, options.areaMm.value_or(window_->design.sizeMm));
    applyOptions(options, *window_, services_);
}

void writeSeal(const Options& options, SealRun& run, ProgressBar* bar) {
    MainWindow& window = run.window();
    const double area = window.design.sizeMm;
    if (isVector(options.format) || options.smooth || options.plate) {
        const RecordingSurface recording = recordSeal(window);
        const VectorPage page = finishedPage(recording, options, area);
        const InkRegion ink = sealInk(page, options);
        const InkStyle style = inkStyleOf(options);
        if (bar) bar->finish();
        if (options.format == OutputFormat::Svg) {
            writeSvgFile(ink, style, options.outputPath);
        } else if (options.format == OutputFormat::Pdf) {
            writePdfFile(ink, style, options.outputPath);
        } else {
            SmoothRaster smooth = renderSmooth(ink, style, paperLeftOut(options));
            if (options.plate && !options.smooth) onlyFullPixels(smooth);
            writeRasterFile(options, smooth.color, smooth.alpha,
                            pixelsPerMetre(smooth.color.width(), area));
        }
        return;
    }
    createRaster(window, run.services());
    applyFinishing(options, window, run.services());
    if (bar) bar->finish();
    const Bitmap& raster = window.rasterPage.raster();
    std::vector<std::uint8_t> alpha;
    if (paperLeftOut(options)) alpha = paperTransparency(raster, options.opacity.value_or(1));
    writeRasterFile(options, raster, alpha, pixelsPerMetre(raster.width(), area));
}

}  // namespace velund::cli
