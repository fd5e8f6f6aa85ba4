/*
 * Passes the seal's PDF to the PDF library module's table; a failure to load the module or to read
 * the PDF reaches the caller as an exception.
 */
#include "stamp/page_content.h"

#include "stamp/pdf_library.h"

namespace velund {

std::string firstPageContent(std::span<const std::uint8_t> pdf) {
    return pdfLibrary().firstPageContent(pdf);
}

}  // namespace velund
