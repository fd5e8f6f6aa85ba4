// Pictures of a PDF's pages for the stamping dialog. They are drawn by
// poppler inside the module pdfview.so (gui/pdfview/), loaded the first time
// a PDF is shown, so that the designer does not load poppler (and the
// libraries it brings) at start-up.
#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace velund::gui {

class PdfPageImages {
  public:
    virtual ~PdfPageImages() = default;
    // The page (0-based) drawn at `dpi`; a null image when it cannot be.
    virtual QImage render(int index, double dpi) = 0;
};

// The module's table. Raise kPdfViewRevision with every change to it or to
// PdfPageImages.
inline constexpr int kPdfViewRevision = 1;

struct PdfViewLibrary {
    int revision = kPdfViewRevision;
    // Null when poppler cannot open the file.
    std::unique_ptr<PdfPageImages> (*open)(const QString& file);
};

// The pages of the PDF `file`, null when poppler cannot open it. Throws
// ModuleError (platform/system/library_module.h) when the module cannot be
// loaded.
std::unique_ptr<PdfPageImages> openPdfPageImages(const QString& file);

}  // namespace velund::gui

// The module's entry, a C function of this name returning the table.
#define VELUND_PDF_VIEW_ENTRY "velund_pdf_view"
