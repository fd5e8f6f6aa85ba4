/*
 * Writes the stamping tests' documents into a folder: PDFs built with qpdf from two pages of
 * contract text, and a drawn scan saved as images. contract() makes the pages, runs an optional
 * change on the document and an optional setting on the writer, then returns the written bytes.
 * Without a writer setting it sets a static ID, so those files have the same bytes on every run.
 * The damaged PDF is cut from the portrait bytes, so the portrait must be built before it. The
 * scan is written three times: as PNG and JPEG declaring 150 dpi, and as a PNG declaring no
 * density.
 */
#include "tests/support/test_documents.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <array>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/jpeg_writer.h"
#include "platform/pixels/png_writer.h"

namespace velund::test {
namespace {

// A4 in points: 210 mm × 72 / 25.4 = 595.276 and 297 mm gives 841.89.
constexpr double kA4W = 595.276, kA4H = 841.89;  // points
constexpr double kPtPerMm = 72 / 25.4;

// Sentences of a plain contract, in the characters Helvetica's WinAnsi
// encoding writes as they are (no parentheses or backslashes to escape).
constexpr std::array kSentences = {
    "1. The Supplier shall deliver the goods listed in Annex 1 within ten working days.",
    "2. The Buyer shall pay for the goods within five days of their delivery to the warehouse.",
    "3. The price of the goods is fixed for the whole term of this agreement.",
    "4. Each party shall keep the terms of this agreement confidential.",
    "5. Disputes are settled by negotiation; failing that, by the court of the city.",
    "6. This agreement comes into force on the day both parties sign it.",
    "7. Changes to this agreement are valid only in writing, signed by both parties.",
};

// One page of text lines from the top margin to the bottom one, on a page of
// `width` × `height` points.
std::string pageText(int page, double width, double height) {
    // Margins of 25 mm on the left (about 70.9 pt) and 20 mm at top and bottom (about 56.7 pt),
    // measured in PDF space where y grows upwards.
    const double left = 25 * kPtPerMm, top = height - 20 * kPtPerMm, bottom = 20 * kPtPerMm;
    const double leading = 14;
    // TL sets the leading, so every T* moves down 14 pt; Td puts the first line at the top-left
    // margin.
    std::string s = "BT /F1 11 Tf " + std::to_string(leading) + " TL " + std::to_string(left) +
                    " " + std::to_string(top) + " Td\n";
    // The heading and two T* leave one blank line, which is why the loop's first y is two leadings
    // below the top.
    s += "(Agreement No. 000 - page " + std::to_string(page) + ") Tj T* T*\n";
    int line = 0;
    // y only counts lines, it is never written; portrait gives y from about 757.2 down while above
    // 56.7, that is 51 lines.
    for (double y = top - 2 * leading; y > bottom; y -= leading, ++line) {
        // Adding the page number shifts the rotation, so page 2 starts one sentence later than
        // page 1.
        std::string text = kSentences[static_cast<std::size_t>(line + page) % kSentences.size()];
        // Landscape lines are longer: two sentences.
        if (width > height)
            text += std::string(" ") +
                    kSentences[static_cast<std::size_t>(line + page + 3) % kSentences.size()];
        // The sentences contain no parentheses or backslashes, so they go into a PDF string
        // literal unescaped.
        s += "(" + text + ") Tj T*\n";
    }
    return s + "ET\n";
}

// A two-page document of text on pages of `width` × `height` points;
// `change` may alter it before it is written.
std::vector<std::uint8_t> contract(double width, double height,
                                   const std::function<void(QPDF&)>& change = {},
                                   const std::function<void(QPDFWriter&)>& writing = {}) {
    QPDF pdf;
    pdf.emptyPDF();
    // One indirect font object, shared by both pages through their /F1 entry.
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper pages(pdf);
    for (int p = 1; p <= 2; ++p) {
        QPDFObjectHandle page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + std::to_string(width) + " " +
                                    std::to_string(height) + "] /Resources << /Font << >> >> >>"));
        page.getKey("/Resources").getKey("/Font").replaceKey("/F1", font);
        page.replaceKey("/Contents", pdf.newStream(pageText(p, width, height)));
        pages.addPage(page, false);
    }
    // The change runs after both pages exist, so it can reach them through page().
    if (change) change(pdf);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Without object streams every object is plain text in the file; the damaged copy depends on
    // this, because it searches the bytes for "/Type /Catalog" and "endobj".
    writer.setObjectStreamMode(qpdf_o_disable);
    if (writing) {
        writing(writer);
    } else {
        writer.setStaticID(true);
    }
    writer.write();
    std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    const auto* bytes = out->getBuffer();
    return {bytes, bytes + out->getSize()};
}

// number is 1-based; at() throws std::out_of_range for a page the document lacks.
QPDFObjectHandle page(QPDF& pdf, int number) {
    return QPDFPageDocumentHelper(pdf)
        .getAllPages()
        .at(static_cast<std::size_t>(number - 1))
        .getObjectHandle();
}

// A signature field with a value, as a signing program leaves it (the
// signature's bytes are zeros).
void addSignature(QPDF& pdf) {
    QPDFObjectHandle first = page(pdf, 1);
    QPDFObjectHandle value = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached"
        " /ByteRange [0 0 0 0] /Contents <" +
        std::string(64, '0') + "> /Name (Test Signer) /M (D:20240101120000Z) >>"));
    QPDFObjectHandle field = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /FT /Sig /T (Signature1) /Type /Annot /Subtype /Widget"
                                " /Rect [0 0 0 0] /F 132 >>"));
    field.replaceKey("/V", value);
    field.replaceKey("/P", first);
    // Page 1 ends up with this one annotation only; any /Annots it had is replaced.
    first.replaceKey("/Annots", QPDFObjectHandle::newArray({field}));
    QPDFObjectHandle form =
        pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Fields [] /SigFlags 3 >>"));
    form.getKey("/Fields").appendItem(field);
    pdf.getRoot().replaceKey("/AcroForm", form);
}

// An A4 page at 150 dpi with dark grey "words" on text lines.
Bitmap scan() {
    // A4 at 150 dpi: 210 mm × 150 / 25.4 ≈ 1240 px wide and 297 mm gives 1754 px high.
    Bitmap b(1240, 1754);
    const Color ink = rgb(40, 40, 40);
    unsigned seed = 12345;
    for (int top = 150; top + 14 < 1754 - 150; top += 30) {
        for (int x = 150; x < 1240 - 150;) {
            // A linear congruential step from a fixed seed, so every run draws the same words.
            seed = seed * 1103515245u + 12345u;
            // Words are 20 to 79 px wide, clipped at the right margin and followed by a 12 px gap.
            const int word = 20 + static_cast<int>((seed >> 16) % 60);
            for (int y = top; y < top + 14; ++y)
                for (int i = x; i < std::min(x + word, 1240 - 150); ++i)
                    b.setPixel(i, y, ink);
            x += word + 12;
        }
    }
    return b;
}

void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed write throws instead of leaving a short file that the tests would read as a
    // document.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void makeTestDocuments(const std::filesystem::path& folder) {
    const std::vector<std::uint8_t> portrait = contract(kA4W, kA4H);
    write(folder / "contract.pdf", portrait);
    write(folder / "landscape.pdf", contract(kA4H, kA4W));
    write(folder / "rotated-page2.pdf", contract(kA4W, kA4H, [](QPDF& pdf) {
              page(pdf, 2).replaceKey("/Rotate", QPDFObjectHandle::newInteger(90));
          }));
    write(folder / "cropbox-page1.pdf", contract(kA4W, kA4H, [](QPDF& pdf) {
              page(pdf, 1).replaceKey("/CropBox",
                                      QPDFObjectHandle::parse("[40 60 555.304 801.89]"));
          }));
    write(folder / "encrypted.pdf", contract(kA4W, kA4H, {}, [](QPDFWriter& w) {
              w.setR6EncryptionParameters("secret", "owner", true, true, true, true, true, true,
                                          qpdf_r3p_full, true);
          }));
    write(folder / "signed.pdf", contract(kA4W, kA4H, addSignature));
    // The first half: the pages' objects without the cross-reference table,
    // the trailer or the catalog (written last but one).
    const std::string text(portrait.begin(), portrait.end());
    // Without object streams the catalog comes late in the file; if it is missing, npos makes
    // min() pick half the size.
    const std::size_t catalog = text.find("/Type /Catalog");
    std::size_t cut = std::min(portrait.size() / 2, catalog);
    // The cut moves back to the start of the last "endobj" before it, so the final object is left
    // unterminated; if none is found, half the file is kept.
    cut = text.rfind("endobj", cut);
    if (cut == std::string::npos) cut = portrait.size() / 2;
    write(folder / "damaged.pdf", {portrait.begin(), portrait.begin() + static_cast<long>(cut)});

    const Bitmap page = scan();
    // Pixels per metre, about 5905.5, the unit the PNG writer's density option takes.
    const double ppm = 150 / 0.0254;
    write(folder / "scan-150dpi.png", encodePng(page, PngOptions{ppm, {}}));
    write(folder / "scan-150dpi.jpg", encodeJpeg(page, ppm));
    write(folder / "scan-nodensity.png", encodePng(page));
}

}  // namespace velund::test
