// Stamping benchmarks: the seal on every page of a 200-page PDF (the
// two-page contract of the test documents repeated).
//  - in process: reading, stamping all 200 pages and writing the file, with
//    the README's seal recorded once beforehand;
//  - the whole velund-render process doing the same from the command line,
//    with its peak memory (the child's maximum resident set) as a counter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/vector_output.h"
#include "platform/system/atomic_file.h"
#include "platform/system/temp_folder.h"
#include "shell/seal_artwork.h"
#include "stamp/stamp_document.h"
#include "tests/support/documents.h"
#include "tests/support/started_window.h"

namespace velund {
namespace {

constexpr int kPages = 200;

// A 200-page PDF in `folder`.
std::filesystem::path bigPdf(const TempFolder& folder) {
    const auto path = folder.file("big.pdf");
    QPDF out;
    out.emptyPDF();
    QPDFPageDocumentHelper pages(out);
    const std::filesystem::path docs = test::documentsFolder();
    QPDF contract;
    contract.processFile((docs / "contract.pdf").c_str());
    const auto source = QPDFPageDocumentHelper(contract).getAllPages();
    for (int i = 0; i < kPages; ++i)
        pages.addPage(source[static_cast<std::size_t>(i) % source.size()], false);
    QPDFWriter writer(out, path.c_str());
    writer.write();
    return path;
}

void BM_StampEveryPageOf200(benchmark::State& state) {
    const TempFolder folder;
    const auto in = bigPdf(folder);
    testing::StartedWindow started;
    const SealArtwork seal = sealArtwork(*started.window);
    for (auto _ : state) {
        stampDocument(in, folder.file("stamped.pdf"), seal, parsePageSpan("all"),
                      Placement{150, 250, -5, 0.9});
    }
    state.counters["pages"] = kPages;
}
BENCHMARK(BM_StampEveryPageOf200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStampEveryPageOf200(benchmark::State& state) {
#ifdef VELUND_RENDER
    const TempFolder folder;
    const auto in = bigPdf(folder);
    const std::string cmd = std::string(VELUND_RENDER) + " -q --stamp-onto " + test::quoted(in) +
                            " --page all --at 150,250 --rotate -5 --opacity 0.9 -o " +
                            test::quoted(folder.file("stamped.pdf"));
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("velund-render failed");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
#else
    state.SkipWithError("velund-render not built");
#endif
}
BENCHMARK(BM_ProcessStampEveryPageOf200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velund
