// The PDF library module over qpdf: PdfDocument (stamp/pdf_library.h) for a
// document held in memory.
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <memory>

#include "stamp/pdf_library.h"
#include "stamp/stamp_error.h"

namespace velund {

namespace {

// Only the first line of a library message goes into the user's text; a text without a newline is
// kept whole, since find gives npos.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Anything that is not a number, a missing key included, gives the fallback.
double number(QPDFObjectHandle h, double fallback) {
    return h.isNumber() ? h.getNumericValue() : fallback;
}

// Starts from the media box (or Letter), narrows it to the crop box, then reads rotation and user
// unit; PageFrame's shown sizes and mapping work from this result.
PageFrame frameOf(QPDFPageObjectHelper& page) {
    PageFrame f;
    QPDFObjectHandle media = page.getMediaBox();
    QPDFObjectHandle crop = page.getCropBox();
    // Corners are sorted, so a rectangle written with swapped corners still gives llx ≤ urx and
    // lly ≤ ury.
    auto box = [](QPDFObjectHandle h, PageFrame& out) {
        if (!h.isRectangle()) return false;
        const auto r = h.getArrayAsRectangle();
        out.llx = std::min(r.llx, r.urx);
        out.urx = std::max(r.llx, r.urx);
        out.lly = std::min(r.lly, r.ury);
        out.ury = std::max(r.lly, r.ury);
        return true;
    };
    if (!box(media, f)) {
        // Letter, the size readers assume for a page without a media box.
        f.llx = f.lly = 0;
        f.urx = 612;
        f.ury = 792;
    }
    PageFrame c;
    if (box(crop, c)) {
        // Readers show the crop box clipped to the media box.
        const PageFrame m = f;
        f.llx = std::max(c.llx, m.llx);
        f.lly = std::max(c.lly, m.lly);
        f.urx = std::min(c.urx, m.urx);
        f.ury = std::min(c.ury, m.ury);
        // A crop box outside the media box, such as crop 700 0 800 100 on media 0 0 612 792, clips
        // to nothing (llx 700, urx 612), so the media box is kept.
        if (f.urx <= f.llx || f.ury <= f.lly) f = m;
    }
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    if (rotate.isInteger()) {
        // Normalised into 0..359, so -90 becomes 270; a value that is not a multiple of 90 is read
        // as 0.
        const long long r = ((rotate.getIntValue() % 360) + 360) % 360;
        f.rotate = r % 90 == 0 ? static_cast<int>(r) : 0;
    }
    const double unit = number(page.getObjectHandle().getKey("/UserUnit"), 1);
    // A zero or negative user unit falls back to 1, keeping the division by unit in PageFrame
    // finite.
    f.unit = unit > 0 ? unit : 1;
    return f;
}

// The page's own resource dictionary, copied from an ancestor or from other
// pages where it is shared, with its own copies of the /XObject and
// /ExtGState dictionaries.
QPDFObjectHandle ownResources(QPDFPageObjectHelper& page) {
    QPDFObjectHandle pageObject = page.getObjectHandle();
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary())
        resources = QPDFObjectHandle::newDictionary();
    else
        resources = resources.shallowCopy();
    // Both sub-dictionaries exist afterwards as the page's own copies, which stamp relies on when
    // it calls getKey and replaceKey on them.
    for (const char* key : {"/XObject", "/ExtGState"}) {
        QPDFObjectHandle sub = resources.getKey(key);
        resources.replaceKey(
            key, sub.isDictionary() ? sub.shallowCopy() : QPDFObjectHandle::newDictionary());
    }
    // The copy is set on the page object itself, so the page uses it instead of an inherited or
    // shared dictionary.
    pageObject.replaceKey("/Resources", resources);
    return resources;
}

class QpdfDocument final : public PdfDocument {
  public:
    // Opens the document; a password or damage qpdf cannot repair is refused.
    QpdfDocument(const std::string& document, const std::string& name) : name_(name) {
        // Warnings about repaired damage are not printed; only exceptions refuse the file.
        pdf_.setSuppressWarnings(true);
        try {
            pdf_.processMemoryFile(name.c_str(), document.data(), document.size());
        } catch (const QPDFExc& e) {
            // A password error gets its own text; every other qpdf failure is reported as damage.
            if (e.getErrorCode() == qpdf_e_password)
                throw StampError(name + " is encrypted and needs a password to be changed");
            throw damaged(e.getMessageDetail());
        } catch (const std::exception& e) {
            throw damaged(e.what());
        }
        try {
            // Reading the page tree can fail on its own, after the file itself has opened.
            pages_ = QPDFPageDocumentHelper(pdf_).getAllPages();
        } catch (const std::exception& e) {
            throw damaged(e.what());
        }
        // From here on, every method can assume at least one page.
        if (pages_.empty()) throw StampError(name + " has no pages");
    }

    int pageCount() const override { return static_cast<int>(pages_.size()); }

    PageFrame frame(int index) override {
        // at() throws std::out_of_range for an index outside the pages instead of reading past
        // them.
        return frameOf(pages_.at(static_cast<std::size_t>(index)));
    }

    bool isSigned() override {
        try {
            QPDFObjectHandle root = pdf_.getRoot();
            QPDFObjectHandle perms = root.getKey("/Perms");
            // A /Perms entry with either key counts as signed, even with no signature field.
            if (perms.isDictionary() && (perms.hasKey("/DocMDP") || perms.hasKey("/UR3")))
                return true;
            QPDFAcroFormDocumentHelper acroForm(pdf_);
            if (!acroForm.hasAcroForm()) return false;
            for (QPDFFormFieldObjectHelper& field : acroForm.getFormFields())
                if (field.getFieldType() == "/Sig" && field.getValue().isDictionary()) return true;
            return false;
        } catch (const std::exception& e) {
            throw damaged(e.what());
        }
    }

    std::vector<std::uint8_t> stamp(const PdfSealForm& seal,
                                    const std::vector<PdfPageStamp>& stamps) override {
        // The form stream and the ExtGState below are created once and the same objects go into
        // each page's resources, so the seal is stored once however many pages are stamped.
        QPDFObjectHandle form = pdf_.newStream(seal.content);
        QPDFObjectHandle formDict = form.getDict();
        formDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        formDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        // These text fields are parsed as PDF syntax; the resource entries are wrapped in << >> to
        // make a dictionary, and an empty dictionary is used when there are none.
        formDict.replaceKey("/BBox", QPDFObjectHandle::parse(seal.bbox));
        formDict.replaceKey("/Resources",
                            seal.resources.empty()
                                ? QPDFObjectHandle::newDictionary()
                                : QPDFObjectHandle::parse("<< " + seal.resources + " >>"));
        // An isolated group: the seal is composed on its own, then laid on
        // the page as one piece.
        formDict.replaceKey("/Group",
                            QPDFObjectHandle::parse("<< /S /Transparency /I true /K false >>"));
        // Indirect, so every page refers to one shared state object; /BM /Multiply blends the ink
        // with the page beneath it.
        QPDFObjectHandle state = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /ExtGState /ca " + seal.alpha + " /CA " + seal.alpha + " /BM /Multiply >>"));
        try {
            for (const PdfPageStamp& s : stamps) {
                QPDFPageObjectHelper& page = pages_.at(static_cast<std::size_t>(s.index));
                QPDFObjectHandle resources = ownResources(page);
                int suffix = 1;
                // Names are chosen not to clash with those the page's resources already hold, so
                // stamping a page that already carries a seal adds a second one rather than
                // replacing the first.
                const std::string stateName = resources.getUniqueResourceName("/VelundInk", suffix);
                const std::string formName = resources.getUniqueResourceName("/VelundSeal", suffix);
                resources.getKey("/ExtGState").replaceKey(stateName, state);
                resources.getKey("/XObject").replaceKey(formName, form);
                // The prepended q and the appended stream's opening Q bracket the page's own
                // content, so whatever graphics state it leaves is undone before the seal is drawn
                // on top. The leading newline keeps Q from running into the last token of the
                // page's final stream.
                page.addPageContents(pdf_.newStream(std::string("q\n")), true);
                page.addPageContents(pdf_.newStream("\nQ\nq\n" + stateName + " gs\n" + s.matrix +
                                                    formName + " Do\nQ\n"),
                                     false);
            }
            QPDFWriter writer(pdf_);
            writer.setOutputMemory();
            // qpdf_dl_none leaves every stream's filters as they are, so the page's own streams
            // keep their encodings.
            writer.setDecodeLevel(qpdf_dl_none);
            writer.write();
            std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
            const auto* bytes = out->getBuffer();
            // The bytes are copied into the returned vector, which owns them apart from the
            // writer's buffer.
            return {bytes, bytes + out->getSize()};
        } catch (const std::exception& e) {
            throw damaged(e.what());
        }
    }

  private:
    // Returned rather than thrown, so each caller writes throw damaged(...) and the throw stays
    // visible at the call site.
    StampError damaged(const std::string& why) const {
        return StampError(name_ + " is damaged beyond repair: " + firstLine(why));
    }

    std::string name_;
    QPDF pdf_;
    std::vector<QPDFPageObjectHelper> pages_;
};

std::string firstPageContent(std::span<const std::uint8_t> pdf) {
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        // The name "seal" is only what qpdf uses in its own messages.
        doc.processMemoryFile("seal", reinterpret_cast<const char*>(pdf.data()), pdf.size());
        auto pages = QPDFPageDocumentHelper(doc).getAllPages();
        if (pages.empty()) throw StampError("the seal's drawing has no page");
        std::string content;
        Pl_String out("seal content", nullptr, content);
        // The page's content streams are decoded and written into content through the pipeline.
        pages.front().pipeContents(&out);
        return content;
    } catch (const StampError&) {
        throw;
    } catch (const std::exception& e) {
        throw StampError(std::string("the seal's drawing cannot be read: ") + e.what());
    }
}

// Each call builds a new document, owned by the caller through the unique_ptr.
std::unique_ptr<PdfDocument> open(const std::string& bytes, const std::string& name) {
    return std::make_unique<QpdfDocument>(bytes, name);
}

// The table handed across the module boundary, tagged with the revision this module was built
// with; pdfLibrary compares that revision when it loads the table.
const PdfLibrary kLibrary{kPdfLibraryRevision, &open, &firstPageContent};

}  // namespace

}  // namespace velund

// C linkage and default visibility keep the name unmangled and exported, so the loader finds it
// under the name in VELUND_PDF_LIBRARY_ENTRY.
extern "C" __attribute__((visibility("default"))) const velund::PdfLibrary* velund_pdf_library() {
    return &velund::kLibrary;
}
