/*
 * Holds an open document's shown page sizes, the page on view and the seal's placement, and passes
 * them to stampDocument on save. open measures a PDF from its page frames and a picture from its
 * pixels and resolution. Only after all reading succeeds does it replace the session's state, so a
 * throw leaves the previous document in place. Each open or page change clamps the placement to
 * the page on view.
 */
#include "shell/stamp_session.h"

#include <algorithm>
#include <span>

#include "platform/pixels/picture_file.h"
#include "stamp/pdf_stamp.h"
#include "stamp/scan_resolution.h"
#include "stamp/stamp_error.h"

namespace velund {

void StampSession::open(const std::filesystem::path& document, double fallbackDpi) {
    const DocumentFile file = readDocument(document);
    std::vector<ShownPage> pages;
    std::optional<double> fallback;
    if (file.kind == DocumentKind::Pdf) {
        for (const PageFrame& f : pdfPageFrames(file.bytes, document.string()))
            pages.push_back({f.shownWidthMm(), f.shownHeightMm()});
    } else {
        Bitmap picture;
        try {
            picture = decodePicture(std::span(
                reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()));
        } catch (const std::exception& e) {
            throw StampError("cannot read " + document.string() + ": " + e.what());
        }
        std::optional<double> dpi = declaredDpi(file);
        // fallbackDpi_ is set only when the scan declares no resolution; it stays empty for PDFs
        // and for scans with their own.
        if (!dpi) dpi = fallback = fallbackDpi;
        // Pixels to millimetres: 2480 pixels at 300 dpi give 2480 × 25.4 / 300 ≈ 210 mm.
        pages.push_back({picture.width() * 25.4 / *dpi, picture.height() * 25.4 / *dpi});
    }
    document_ = document;
    kind_ = file.kind;
    pages_ = std::move(pages);
    fallbackDpi_ = fallback;
    page_ = 0;
    moveTo(placement.xMm, placement.yMm);
}

void StampSession::setPage(int index) {
    // With no pages the upper bound is 0, so page_ becomes 0 rather than −1.
    page_ = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    moveTo(placement.xMm, placement.yMm);
}

void StampSession::moveTo(double xMm, double yMm) {
    if (!isOpen()) return;
    const ShownPage& p = shownPage(page_);
    // Clamping the centre lets a seal hang over the edge while its centre stays on the page.
    placement.xMm = std::clamp(xMm, 0.0, p.widthMm);
    placement.yMm = std::clamp(yMm, 0.0, p.heightMm);
}

void StampSession::nudge(int dx, int dy) {
    moveTo(placement.xMm + dx * kNudgeMm, placement.yMm + dy * kNudgeMm);
}

PageSpan StampSession::pages() const {
    // The page on view as a 1-based span: page_ 2 gives {3, 3}.
    PageSpan span{page_ + 1, page_ + 1};
    span.all = allPages;
    return span;
}

StampOutcome StampSession::save(const std::filesystem::path& out, const SealArtwork& seal,
                                bool allowBreakingSignatures) const {
    if (!isOpen()) throw StampError("no document is open");
    StampOptions options;
    options.allowBreakingSignatures = allowBreakingSignatures;
    options.fallbackDpi = fallbackDpi_;
    return stampDocument(document_, out, seal, pages(), placement, options);
}

}  // namespace velund
