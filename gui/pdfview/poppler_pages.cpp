// The page-picture module over poppler's Qt 6 binding: PdfPageImages
// (gui/stamp/pdf_page_images.h) for a PDF file.
#include <poppler-qt6.h>

#include "gui/stamp/pdf_page_images.h"

namespace velund::gui {

namespace {

class PopplerPages final : public PdfPageImages {
  public:
    explicit PopplerPages(std::unique_ptr<Poppler::Document> document)
        : document_(std::move(document)) {
        // Antialiasing for both shapes and text, set once for every page this document renders.
        document_->setRenderHint(Poppler::Document::Antialiasing);
        document_->setRenderHint(Poppler::Document::TextAntialiasing);
    }

    // The same dpi is used on both axes; an index the document lacks gives a null page, and so an
    // empty QImage.
    QImage render(int index, double dpi) override {
        if (std::unique_ptr<Poppler::Page> page = document_->page(index))
            return page->renderToImage(dpi, dpi);
        return {};
    }

  private:
    std::unique_ptr<Poppler::Document> document_;
};

// Null when poppler cannot load the file, so the caller gets no PdfPageImages at all rather than
// one that renders nothing.
std::unique_ptr<PdfPageImages> open(const QString& file) {
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
    if (!document) return nullptr;
    return std::make_unique<PopplerPages>(std::move(document));
}

const PdfViewLibrary kLibrary{kPdfViewRevision, &open};

}  // namespace

}  // namespace velund::gui

// C linkage and default visibility keep this symbol findable by name in the built library. It
// returns the address of a static table that lives as long as the library.
extern "C" __attribute__((visibility("default"))) const velund::gui::PdfViewLibrary*
velund_pdf_view() {
    return &velund::gui::kLibrary;
}
