/*
 * Stamps one document file from input path to output file. It checks that the output is new, reads
 * the input, checks the output's kind against it and checks the opacity, all before any write.
 * PDFs go to stampPdf and pictures to stampScan, and the result is written atomically.
 */
#include "stamp/stamp_document.h"

#include "platform/draw/vector_page.h"
#include "platform/system/atomic_file.h"
#include "stamp/pdf_stamp.h"
#include "stamp/scan_stamp.h"
#include "stamp/stamp_error.h"

namespace velund {

StampOutcome stampDocument(const std::filesystem::path& in, const std::filesystem::path& out,
                           const SealArtwork& seal, const PageSpan& pages,
                           const Placement& placement, const StampOptions& options) {
    checkOutputIsNew(in, out);
    const DocumentFile doc = readDocument(in);
    checkOutputKind(doc.kind, out);
    // The negated test also refuses NaN.
    if (!(placement.opacity >= 0 && placement.opacity <= 1))
        throw StampError("the opacity must lie between 0 and 1");
    const std::string name = in.string();
    StampOutcome outcome;
    outcome.kind = doc.kind;
    if (doc.kind == DocumentKind::Pdf) {
        writeFileAtomically(out, stampPdf(doc.bytes, name, seal, pages, placement,
                                          {options.allowBreakingSignatures}));
    } else {
        const ScanStamp scan = stampScan(doc, name, seal, pages, placement, options.fallbackDpi);
        // A note is set only when the fallback dpi was used, so the caller can show where the
        // resolution came from.
        if (!scan.declared) {
            std::string dpi;
            appendNumber(dpi, scan.dpi, 2);
            outcome.note = name + " declares no resolution; placed at " + dpi + " dpi as given";
        }
        // Written only after stampScan returns, so a StampError leaves no output.
        writeFileAtomically(out, scan.bytes);
    }
    return outcome;
}

}  // namespace velund
