/*
 * Loads the pdfview.so module, checks that its table has the revision this program expects, and
 * opens the file through the module.
 */
#include "gui/stamp/pdf_page_images.h"

#include "platform/system/library_module.h"

namespace velund::gui {

std::unique_ptr<PdfPageImages> openPdfPageImages(const QString& file) {
    constexpr const char* kFile = "pdfview.so";
    using Entry = const PdfViewLibrary* (*)();
    const auto entry = reinterpret_cast<Entry>(moduleEntry(kFile, VELUND_PDF_VIEW_ENTRY));
    const PdfViewLibrary* library = entry();
    checkModuleRevision(kFile, library->revision, kPdfViewRevision);
    return library->open(file);
}

}  // namespace velund::gui
