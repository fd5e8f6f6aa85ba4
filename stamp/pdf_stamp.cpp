#include "stamp/pdf_stamp.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/draw/vector_page.h"
#include "stamp/stamp_error.h"

namespace velund {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Opens the document; a password or damage qpdf cannot repair is refused.
std::unique_ptr<QPDF> openPdf(const std::string& document, const std::string& name) {
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        pdf->processMemoryFile(name.c_str(), document.data(), document.size());
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password)
            throw StampError(name + " is encrypted and needs a password to be changed");
        throw StampError(name + " is damaged beyond repair: " + firstLine(e.getMessageDetail()));
    } catch (const std::exception& e) {
        throw StampError(name + " is damaged beyond repair: " + firstLine(e.what()));
    }
    return pdf;
}

std::vector<QPDFPageObjectHelper> pagesOf(QPDF& pdf, const std::string& name) {
    std::vector<QPDFPageObjectHelper> pages;
    try {
        pages = QPDFPageDocumentHelper(pdf).getAllPages();
    } catch (const std::exception& e) {
        throw StampError(name + " is damaged beyond repair: " + firstLine(e.what()));
    }
    if (pages.empty()) throw StampError(name + " has no pages");
    return pages;
}

double number(QPDFObjectHandle h, double fallback) {
    return h.isNumber() ? h.getNumericValue() : fallback;
}

PageFrame frameOf(QPDFPageObjectHelper& page) {
    PageFrame f;
    QPDFObjectHandle media = page.getMediaBox();
    QPDFObjectHandle crop = page.getCropBox();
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
        if (f.urx <= f.llx || f.ury <= f.lly) f = m;
    }
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    if (rotate.isInteger()) {
        const long long r = ((rotate.getIntValue() % 360) + 360) % 360;
        f.rotate = r % 90 == 0 ? static_cast<int>(r) : 0;
    }
    const double unit = number(page.getObjectHandle().getKey("/UserUnit"), 1);
    f.unit = unit > 0 ? unit : 1;
    return f;
}

bool isSigned(QPDF& pdf) {
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle perms = root.getKey("/Perms");
    if (perms.isDictionary() && (perms.hasKey("/DocMDP") || perms.hasKey("/UR3"))) return true;
    QPDFAcroFormDocumentHelper acroForm(pdf);
    if (!acroForm.hasAcroForm()) return false;
    for (QPDFFormFieldObjectHelper& field : acroForm.getFormFields())
        if (field.getFieldType() == "/Sig" && field.getValue().isDictionary()) return true;
    return false;
}

std::string millimetres(double v) {
    std::string out;
    appendNumber(out, v, 2);
    return out;
}

std::string matrixText(const Affine& m) {
    std::string out;
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        appendNumber(out, v, 6);
        out += ' ';
    }
    return out + "cm\n";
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
    for (const char* key : {"/XObject", "/ExtGState"}) {
        QPDFObjectHandle sub = resources.getKey(key);
        resources.replaceKey(
            key, sub.isDictionary() ? sub.shallowCopy() : QPDFObjectHandle::newDictionary());
    }
    pageObject.replaceKey("/Resources", resources);
    return resources;
}

}  // namespace

std::vector<PageFrame> pdfPageFrames(const std::string& document, const std::string& name) {
    std::unique_ptr<QPDF> pdf = openPdf(document, name);
    std::vector<PageFrame> frames;
    for (QPDFPageObjectHelper& page : pagesOf(*pdf, name))
        frames.push_back(frameOf(page));
    return frames;
}

std::vector<std::uint8_t> stampPdf(const std::string& document, const std::string& name,
                                   const SealArtwork& seal, const PageSpan& span,
                                   const Placement& placement, const PdfStampOptions& options) {
    std::unique_ptr<QPDF> pdf = openPdf(document, name);
    std::vector<QPDFPageObjectHelper> pages = pagesOf(*pdf, name);
    const std::vector<int> chosen = pageIndexes(span, static_cast<int>(pages.size()));
    try {
        if (!options.allowBreakingSignatures && isSigned(*pdf))
            throw SignedDocumentError(name +
                                      " is digitally signed: stamping would invalidate its "
                                      "signatures");
    } catch (const StampError&) {
        throw;
    } catch (const std::exception& e) {
        throw StampError(name + " is damaged beyond repair: " + firstLine(e.what()));
    }

    std::vector<PageFrame> frames;
    for (int index : chosen) {
        frames.push_back(frameOf(pages[static_cast<std::size_t>(index)]));
        const PageFrame& f = frames.back();
        if (whollyOffPage(f.shownWidthMm(), f.shownHeightMm(), seal.widthMm, seal.heightMm,
                          placement))
            throw StampError("the seal at " + millimetres(placement.xMm) + "," +
                             millimetres(placement.yMm) + " mm lies wholly off page " +
                             std::to_string(index + 1) + " of " + name);
    }

    const double wPt = seal.widthMm * kPointsPerMm, hPt = seal.heightMm * kPointsPerMm;
    QPDFObjectHandle form = pdf->newStream(seal.pdfContent);
    std::string bbox = "[0 0 ";
    appendNumber(bbox, wPt, 4);
    bbox += ' ';
    appendNumber(bbox, hPt, 4);
    bbox += ']';
    QPDFObjectHandle formDict = form.getDict();
    formDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    formDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    formDict.replaceKey("/BBox", QPDFObjectHandle::parse(bbox));
    formDict.replaceKey("/Resources",
                        seal.pdfResources.empty()
                            ? QPDFObjectHandle::newDictionary()
                            : QPDFObjectHandle::parse("<< " + seal.pdfResources + " >>"));
    // An isolated group: the seal is composed on its own, then laid on the
    // page as one piece.
    formDict.replaceKey("/Group",
                        QPDFObjectHandle::parse("<< /S /Transparency /I true /K false >>"));

    const double opacity = std::clamp(placement.opacity, 0.0, 1.0);
    std::string alpha;
    appendNumber(alpha, opacity, 4);
    QPDFObjectHandle state = pdf->makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /ExtGState /ca " + alpha + " /CA " + alpha + " /BM /Multiply >>"));

    // Form space (points, y upward) to the seal's box (millimetres, y down).
    const Affine formToBox{1 / kPointsPerMm, 0, 0, -1 / kPointsPerMm, 0, seal.heightMm};
    const Affine boxPlaced = boxToShown(seal.widthMm, seal.heightMm, placement);
    try {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            QPDFPageObjectHelper& page = pages[static_cast<std::size_t>(chosen[i])];
            QPDFObjectHandle resources = ownResources(page);
            int suffix = 1;
            const std::string stateName = resources.getUniqueResourceName("/VelundInk", suffix);
            const std::string formName = resources.getUniqueResourceName("/VelundSeal", suffix);
            resources.getKey("/ExtGState").replaceKey(stateName, state);
            resources.getKey("/XObject").replaceKey(formName, form);
            const Affine m = frames[i].shownToPage().after(boxPlaced).after(formToBox);
            page.addPageContents(pdf->newStream(std::string("q\n")), true);
            page.addPageContents(pdf->newStream("\nQ\nq\n" + stateName + " gs\n" + matrixText(m) +
                                                formName + " Do\nQ\n"),
                                 false);
        }
        QPDFWriter writer(*pdf);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        const auto* bytes = out->getBuffer();
        return {bytes, bytes + out->getSize()};
    } catch (const std::exception& e) {
        throw StampError(name + " is damaged beyond repair: " + firstLine(e.what()));
    }
}

}  // namespace velund
