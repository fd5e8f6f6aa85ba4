// The PDF library module (stamp/qpdf/, built as pdfstamp.so): what stamping asks
// of a PDF's objects, behind a small table so that qpdf is loaded only when
// a document is actually read or stamped. Everything the user sees (which
// pages, where the seal goes, the messages about placement) is decided on
// this side; the module reads and changes objects only.
//
//   const PdfLibrary& pdf = pdfLibrary();            // loads the module once
//   std::unique_ptr<PdfDocument> doc = pdf.open(bytes, name);
//   doc->frame(i) ... doc->isSigned() ... doc->stamp(form, pages);
//
// The module throws StampError with the same texts as before it was a
// module ("NAME is damaged beyond repair: ...", "NAME needs a password").
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "stamp/placement.h"

namespace velund {

// The seal as a form XObject: its content stream and resource entries, its
// /BBox and the ExtGState's opacity as PDF number texts.
struct PdfSealForm {
    std::string content;
    std::string resources;  // entries of the resource dictionary, may be empty
    std::string bbox;       // "[0 0 W H]"
    std::string alpha;      // /ca and /CA
};

// One page to stamp: its 0-based index and the "a b c d e f cm" line that
// puts the form on it.
struct PdfPageStamp {
    int index = 0;
    std::string matrix;
};

class PdfDocument {
  public:
    virtual ~PdfDocument() = default;
    virtual int pageCount() const = 0;
    // The page's visible box, rotation and user unit.
    virtual PageFrame frame(int index) = 0;
    // Signed: a /Perms with /DocMDP or /UR3, or a signature field with a value.
    virtual bool isSigned() = 0;
    // Adds the form and an ExtGState (opacity, multiplied ink) once, draws
    // the form on each page on top of its content, and returns the written
    // document.
    virtual std::vector<std::uint8_t> stamp(const PdfSealForm& form,
                                            const std::vector<PdfPageStamp>& pages) = 0;
};

// The module's table. Raise kPdfLibraryRevision with every change to it or
// to the types above.
inline constexpr int kPdfLibraryRevision = 1;

struct PdfLibrary {
    int revision = kPdfLibraryRevision;
    // Opens a document of at least one page: StampError for a password, a
    // file damaged beyond repair, no pages. `name` is used in messages.
    std::unique_ptr<PdfDocument> (*open)(const std::string& bytes, const std::string& name);
    // The decoded content of the first page of a PDF the program wrote.
    std::string (*firstPageContent)(std::span<const std::uint8_t> pdf);
};

// The loaded module's table. Throws PdfSupportMissing when it cannot be
// loaded.
const PdfLibrary& pdfLibrary();

}  // namespace velund

// The module's entry, a C function of this name returning the table.
#define VELUND_PDF_LIBRARY_ENTRY "velund_pdf_library"
