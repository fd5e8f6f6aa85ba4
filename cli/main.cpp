// velund-render: renders a seal at full resolution and writes it as a raster
// (PNG, BMP, JPEG; smooth with --smooth) or as a vector page (SVG, PDF), or
// stamps it onto a document (--stamp-onto).
//
// The program drives the designer's window model as a user would: the
// options press buttons, place the outline and type into boxes, "Создать"
// renders the raster, the finishing tools are the page's buttons.
//
// The output file is written whole or not at all: a failed write leaves an
// existing file of that name as it was.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_run.h"
#include "cli/options.h"
#include "cli/progress_bar.h"
#include "cli/seal_run.h"
#include "cli/vector_output.h"
#include "cli/warnings.h"
#include "model/render_pipeline.h"
#include "paramfile/parameters.h"
#include "platform/system/exit_cleanup.h"
#include "platform/system/heap_ahead.h"
#include "platform/system/io_error.h"
#include "platform/system/message_text.h"
#include "platform/system/run_budget.h"
#include "raster/picture_export.h"
#include "shell/main_window.h"
#include "shell/sample_designs.h"
#include "shell/seal_artwork.h"
#include "stamp/stamp_document.h"
#include "stamp/stamp_error.h"

namespace {

constexpr const char* kProgram = "velund-render";

// Messages may quote file content or paths: no control character of theirs
// reaches the terminal, and a NUL byte does not cut them.
void printError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, velund::escapeControls(message).c_str());
}

int usageError(const std::string& message) {
    printError(message);
    return 2;
}

int failure(const std::string& message) {
    printError(message);
    return 1;
}

// The sample designs, one a line: "1  company  Печать организации — ...".
int listSamples() {
    try {
        const std::vector<velund::SampleDesign> samples =
            velund::readSampleIndex(velund::samplesFolder());
        for (std::size_t i = 0; i < samples.size(); ++i)
            std::printf("%2zu  %-14s %s — %s\n", i + 1, samples[i].name.c_str(),
                        samples[i].title.c_str(), samples[i].description.c_str());
    } catch (const velund::SampleIndexError& e) {
        return failure(e.what());
    }
    return 0;
}

// The file of the sample called `key` (or numbered so); empty when there is
// none.
std::filesystem::path sampleFile(const std::string& key) {
    const auto sample = velund::findSample(velund::readSampleIndex(velund::samplesFolder()), key);
    return sample ? sample->file : std::filesystem::path();
}

// --stamp-onto: the seal recorded as paths, turned by the --rotate steps
// about its centre on the page (the other whole-drawing steps act on the
// drawing itself), laid onto the document. A document that cannot be
// stamped is bad input (status 2); a failed write, or PDF support missing
// from the installation, is status 1.
int stampOnto(const velund::cli::Options& options, velund::MainWindow& window) {
    using namespace velund;
    using namespace velund::cli;
    const StampOption& stamp = options.stamp;
    try {
        Options drawing = options;
        std::erase_if(drawing.finishing,
                      [](const FinishStep& s) { return s.kind == FinishStep::Kind::Rotate; });
        const std::shared_ptr<const RecordingSurface> recording = recordSealPaths(window);
        const VectorPage page = finishedPage(*recording, drawing, window.design.sizeMm);
        StampOptions how;
        how.allowBreakingSignatures = stamp.allowBreakingSignatures;
        how.fallbackDpi = stamp.scanDpi;
        const StampOutcome done = stampDocument(
            stamp.documentPath, options.outputPath, sealArtwork(recording, page),
            parsePageSpan(stamp.pages.empty() ? "1" : stamp.pages),
            Placement{*stamp.xMm, *stamp.yMm, stampTurn(options), options.opacity.value_or(1)},
            how);
        if (!done.note.empty()) std::fprintf(stderr, "%s: %s\n", kProgram, done.note.c_str());
    } catch (const SignedDocumentError& e) {
        return usageError(std::string(e.what()) +
                          " (--allow-breaking-signatures stamps it anyway)");
    } catch (const PdfSupportMissing& e) {
        // The program's own installation is at fault, not the document.
        return failure(e.what());
    } catch (const StampError& e) {
        return usageError(e.what());
    } catch (const IoError& e) {
        return failure(e.describe());
    } catch (const std::exception& e) {
        return failure(options.outputPath + ": " + e.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velund;
    using namespace velund::cli;

    // A run's heap is a few megabytes, mapped at once (heap_ahead.h).
    growHeapAhead(std::size_t{2} << 20);
    // A signal that comes before the run handles signals itself waits until
    // then (or, on the ways out before that, takes its default action).
    struct HeldSignals {
        bool held = true;
        HeldSignals() { blockExitSignals(); }
        ~HeldSignals() {
            if (held) unblockExitSignals();
        }
    } heldSignals;

    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        return usageError(e.what());
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(versionText().c_str());
        return 0;
    }
    if (options.listSamples) return listSamples();
    if (!options.sample.empty()) {
        try {
            options.designPath = sampleFile(options.sample).string();
            options.designGiven = true;
        } catch (const SampleIndexError& e) {
            return failure(e.what());
        }
        if (options.designPath.empty())
            return usageError("no sample design '" + options.sample + "' (see --list-samples)");
    }
    // A batch starts its workers before it handles signals itself.
    if (options.merge.wanted()) return runBatch(options);

    // A signal removes the private folder and any output file being written.
    installExitSignals();
    heldSignals.held = false;
    // Everything the command line loads (design file, pictures, texts)
    // shares one budget.
    RunBudget budget;
    SealRun run(options);
    try {
        run.openDesign(options);
    } catch (const UsageError& e) {
        return usageError(e.what());
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    MainWindow& window = run.window();

    if (!options.saveDesignPath.empty()) {
        try {
            saveParameterFile(options.saveDesignPath, window.parameterTarget());
        } catch (const IoError& e) {
            return failure(e.describe());
        }
        if (options.outputPath.empty()) return 0;
    }

    if (!outlineReady(window.design)) return failure("Установите форму!");
    if (!options.quiet) {
        for (const std::string& warning : designWarnings(window))
            std::fprintf(stderr, "%s: warning: %s\n", kProgram, warning.c_str());
    }
    if (options.stamp.wanted()) return stampOnto(options, window);

    std::optional<ProgressBar> bar;
    if (!options.quiet && isatty(STDERR_FILENO)) {
        bar.emplace(stderr);
        window.StatusBar1.addObserver([&] { bar->show(window.StatusBar1.text()); });
    }
    try {
        writeSeal(options, run, bar ? &*bar : nullptr);
    } catch (const UsageError& e) {
        if (bar) bar->finish();
        return failure(e.what());
    } catch (const IoError& e) {
        if (bar) bar->finish();
        return failure(e.describe());
    } catch (const std::exception& e) {
        if (bar) bar->finish();
        return failure(options.outputPath + ": " + e.what());
    }
    return 0;
}
