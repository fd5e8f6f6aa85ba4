/*
 * Stamps chosen pages of a PDF with a seal through the PDF library module, and lists a PDF's page
 * frames. stampPdf opens the document, turns the span into page indexes and refuses a signed
 * document unless this is allowed. It then reads each chosen page's frame and refuses a seal
 * wholly off that page before anything is written. Finally it builds one seal form and a matrix
 * text per page and returns the bytes the module's stamp writes.
 */
#include "stamp/pdf_stamp.h"

#include <algorithm>
#include <memory>

#include "platform/draw/pdf_writer.h"
#include "platform/draw/vector_page.h"
#include "stamp/pdf_library.h"
#include "stamp/stamp_error.h"

namespace velund {

namespace {

std::string millimetres(double v) {
    std::string out;
    appendNumber(out, v, 2);
    return out;
}

std::string matrixText(const Affine& m) {
    std::string out;
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        // Each of the six numbers is followed by a space and the text ends in "cm" and a newline,
        // so the module can append the form's name and Do directly after it.
        appendNumber(out, v, 6);
        out += ' ';
    }
    return out + "cm\n";
}

}  // namespace

std::vector<PageFrame> pdfPageFrames(const std::string& document, const std::string& name) {
    const std::unique_ptr<PdfDocument> pdf = pdfLibrary().open(document, name);
    std::vector<PageFrame> frames;
    for (int i = 0; i < pdf->pageCount(); ++i)
        frames.push_back(pdf->frame(i));
    return frames;
}

std::vector<std::uint8_t> stampPdf(const std::string& document, const std::string& name,
                                   const SealArtwork& seal, const PageSpan& span,
                                   const Placement& placement, const PdfStampOptions& options) {
    const std::unique_ptr<PdfDocument> pdf = pdfLibrary().open(document, name);
    // The span is checked against the page count before the signature test, so a bad page choice
    // is reported first.
    const std::vector<int> chosen = pageIndexes(span, pdf->pageCount());
    if (!options.allowBreakingSignatures && pdf->isSigned())
        throw SignedDocumentError(name +
                                  " is digitally signed: stamping would invalidate its "
                                  "signatures");

    std::vector<PageFrame> frames;
    for (int index : chosen) {
        frames.push_back(pdf->frame(index));
        const PageFrame& f = frames.back();
        // Every chosen page is checked before the module changes anything, so one off-page seal
        // refuses the whole run.
        if (whollyOffPage(f.shownWidthMm(), f.shownHeightMm(), seal.widthMm, seal.heightMm,
                          placement))
            throw StampError("the seal at " + millimetres(placement.xMm) + "," +
                             millimetres(placement.yMm) + " mm lies wholly off page " +
                             std::to_string(index + 1) + " of " + name);
    }

    PdfSealForm form;
    form.content = seal.pdfContent;
    form.resources = seal.pdfResources;
    form.bbox = "[0 0 ";
    // The bounding box is in points: the seal's millimetre size times kPointsPerMm.
    appendNumber(form.bbox, seal.widthMm * kPointsPerMm, 4);
    form.bbox += ' ';
    appendNumber(form.bbox, seal.heightMm * kPointsPerMm, 4);
    form.bbox += ']';
    // Out-of-range opacity is clamped, so 1.5 writes 1 and -0.2 writes 0.
    appendNumber(form.alpha, std::clamp(placement.opacity, 0.0, 1.0), 4);

    // Form space (points, y upward) to the seal's box (millimetres, y down).
    const Affine formToBox{1 / kPointsPerMm, 0, 0, -1 / kPointsPerMm, 0, seal.heightMm};
    // Composed right to left: a form point is taken to the seal box, then placed and turned on the
    // shown page, then mapped to page coordinates. For example, the form's origin (0,0) becomes
    // box point (0, heightMm), the box's bottom-left corner.
    const Affine boxPlaced = boxToShown(seal.widthMm, seal.heightMm, placement);
    std::vector<PdfPageStamp> stamps;
    // frames[i] belongs to chosen[i], since both were filled in the same order above.
    for (std::size_t i = 0; i < chosen.size(); ++i)
        stamps.push_back(
            {chosen[i], matrixText(frames[i].shownToPage().after(boxPlaced).after(formToBox))});
    return pdf->stamp(form, stamps);
}

}  // namespace velund
