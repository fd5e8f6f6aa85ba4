#include "stamp/page_content.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "stamp/stamp_error.h"

namespace velund {

std::string firstPageContent(std::span<const std::uint8_t> pdf) {
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processMemoryFile("seal", reinterpret_cast<const char*>(pdf.data()), pdf.size());
        auto pages = QPDFPageDocumentHelper(doc).getAllPages();
        if (pages.empty()) throw StampError("the seal's drawing has no page");
        std::string content;
        Pl_String out("seal content", nullptr, content);
        pages.front().pipeContents(&out);
        return content;
    } catch (const StampError&) {
        throw;
    } catch (const std::exception& e) {
        throw StampError(std::string("the seal's drawing cannot be read: ") + e.what());
    }
}

}  // namespace velund
