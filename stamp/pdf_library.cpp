/*
 * Finds the module's entry function, calls it for its table and checks the table's revision
 * against the one this side was built with before handing the table out. A ModuleError from any of
 * these steps becomes PdfSupportMissing, with the module's own reason appended.
 */
#include "stamp/pdf_library.h"

#include "platform/system/library_module.h"
#include "stamp/stamp_error.h"

namespace velund {

const PdfLibrary& pdfLibrary() {
    constexpr const char* kFile = "pdfstamp.so";
    try {
        using Entry = const PdfLibrary* (*)();
        const auto entry = reinterpret_cast<Entry>(moduleEntry(kFile, VELUND_PDF_LIBRARY_ENTRY));
        const PdfLibrary* library = entry();
        checkModuleRevision(kFile, library->revision, kPdfLibraryRevision);
        return *library;
    } catch (const ModuleError& e) {
        throw PdfSupportMissing(std::string("PDF documents cannot be read or stamped: ") +
                                e.what());
    }
}

}  // namespace velund
