// Stamping a document file: the one entry for the command line and the
// designer.
//
//   StampOutcome done = stampDocument(in, out, seal, pages, placement, options);
//
//  1. `out` must name a new file of the input's kind (not the input itself);
//  2. the input is read whole and its kind told by its first bytes;
//  3. a PDF is stamped with pdf_stamp.h, a PNG or JPEG page with
//     scan_stamp.h;
//  4. the result is written atomically (platform/system/atomic_file.h).
// The input is only ever read. Bad input throws StampError before anything
// is written; a failed write throws IoError and leaves no output file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "stamp/document_file.h"
#include "stamp/placement.h"
#include "stamp/seal_artwork.h"

namespace velund {

struct StampOptions {
    bool allowBreakingSignatures = false;
    std::optional<double> fallbackDpi;  // for scans that declare no resolution
};

struct StampOutcome {
    DocumentKind kind = DocumentKind::Pdf;
    // Said to the user beside success: a scan's resolution that came from
    // the fallback, not from the file.
    std::string note;
};

StampOutcome stampDocument(const std::filesystem::path& in, const std::filesystem::path& out,
                           const SealArtwork& seal, const PageSpan& pages,
                           const Placement& placement, const StampOptions& options = {});

}  // namespace velund
