// Stamping PDF pages (qpdf): the seal becomes one form XObject, shared by
// every stamped page, drawn on top of each page's content.
//
// For each page of the span:
//  1. the page's visible box (crop box within the media box), rotation and
//     user unit give the map from the page as shown to its coordinates
//     (placement.h);
//  2. a seal wholly off that page is refused;
//  3. the page's content is wrapped in q ... Q (its own streams unchanged)
//     and a stream is added that sets an ExtGState (opacity as /ca and /CA,
//     ink multiplied onto the page with /BM /Multiply) and draws the form
//     under the placement's matrix: true size, centred at the position,
//     turned as asked and upright as the page is shown.
// The page's resources get the two new names; resources shared with other
// pages are copied for the page first. Nothing else of the document changes:
// other pages, text, fonts, links, form fields, outlines and the streams'
// encodings stay as they were (qpdf rewrites the file's structure).
//
// Refused (StampError, nothing written): a file qpdf cannot read or repair,
// one that needs a password, a document without pages, a page beyond the
// last, a document with digital signatures unless `allowBreakingSignatures`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stamp/placement.h"
#include "stamp/seal_artwork.h"

namespace velund {

struct PdfStampOptions {
    bool allowBreakingSignatures = false;
};

// Stamps the PDF `document` (its bytes; `name` is used in messages) and
// returns the new file's bytes.
std::vector<std::uint8_t> stampPdf(const std::string& document, const std::string& name,
                                   const SealArtwork& seal, const PageSpan& pages,
                                   const Placement& placement, const PdfStampOptions& options = {});

// The pages of a PDF as a viewer shows them. Throws StampError as stampPdf.
std::vector<PageFrame> pdfPageFrames(const std::string& document, const std::string& name);

}  // namespace velund
