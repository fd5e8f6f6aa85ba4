/*
 * Turns an InkRegion into a one-page PDF. pdfInkOf writes the uncompressed drawing operators: an
 * optional paper rectangle, an optional fill-alpha state, a matrix from grid pixels to points,
 * then each ink's contours filled in its colour. encodePdf deflates that content and wraps it in
 * four numbered objects with a cross-reference table. writePdfFile hands the bytes to the atomic
 * file writer.
 */
#include "platform/draw/pdf_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/draw/svg_writer.h"
#include "platform/system/atomic_file.h"

namespace velund {

namespace {

void appendFillColor(std::string& out, Color c) {
    // Each channel 0..255 becomes 0..1 with four decimals, e.g. 255 → 1 and 128 → 0.502.
    for (int channel : {redOf(c), greenOf(c), blueOf(c)}) {
        appendNumber(out, channel / 255.0, 4);
        out += ' ';
    }
    out += "rg\n";
}

// The buffer starts at compressBound's worst case and is trimmed to the size compress2 reports, at
// level 6.
std::vector<std::uint8_t> deflate(const std::string& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), 6) != Z_OK)
        throw std::runtime_error("cannot compress the PDF page: out of memory");
    out.resize(size);
    return out;
}

}  // namespace

PdfInk pdfInkOf(const InkRegion& ink, const InkStyle& style) {
    PdfInk out;
    out.widthPt = ink.widthMm * kPointsPerMm;
    out.heightPt = ink.heightMm * kPointsPerMm;
    // The decimals written per coordinate come from the coarser of the two pixel sizes, so one
    // precision serves both axes.
    const int decimals = pixelDecimals(std::max(ink.mmPerPxX(), ink.mmPerPxY()));
    std::string& c = out.content;
    c.reserve(1 << 16);
    c += "q\n";
    if (style.paper) {
        appendFillColor(c, ink.paper);
        c += "0 0 ";
        appendNumber(c, out.widthPt, 4);
        c += ' ';
        appendNumber(c, out.heightPt, 4);
        c += " re f\n";
    }
    // The opacity is clamped to kMinOpacity..1. At 1 no ExtGState is named and resources stays
    // empty.
    const double opacity = std::clamp(style.opacity, kMinOpacity, 1.0);
    if (opacity < 1) {
        std::string alpha;
        appendNumber(alpha, opacity, 4);
        out.resources = "/ExtGState << /VelundInk << /Type /ExtGState /ca " + alpha + " >> >>";
        c += "/VelundInk gs\n";
    }
    // Pixels (y downward) to points (y upward).
    const double sx = ink.widthPx > 0 ? out.widthPt / ink.widthPx : 0;
    const double sy = ink.heightPx > 0 ? out.heightPt / ink.heightPx : 0;
    // The matrix [sx 0 0 -sy 0 H] maps pixel (x, y) to (sx·x, H − sy·y). With 100 pixels down and
    // H = 50 pt, sy = 0.5, so row 0 lands at 50 (the top) and row 100 lands at 0.
    for (double v : {sx, 0.0, 0.0, -sy, 0.0, out.heightPt}) {
        appendNumber(c, v, 9);
        c += ' ';
    }
    c += "cm\n";
    for (const InkArea& area : ink.inks) {
        appendFillColor(c, area.color);
        for (const auto& contour : area.contours) {
            const char* op = " m\n";
            for (const Vec2& p : contour) {
                appendNumber(c, p.x, decimals);
                c += ' ';
                appendNumber(c, p.y, decimals);
                c += op;
                op = " l\n";
            }
            c += "h\n";
        }
        // All of one colour's contours form one path filled even-odd. Because the contours never
        // cross, this paints the same ink as nonzero would.
        c += "f*\n";
    }
    c += "Q\n";
    const PathBounds px = ink.boundsPx();
    out.boundsMm = ink.boundsMm();
    if (!px.empty) {
        // The flip swaps the y ends: the pixel maxY gives the low point bound.
        out.boundsPt.add({px.minX * sx, out.heightPt - px.maxY * sy});
        out.boundsPt.add({px.maxX * sx, out.heightPt - px.minY * sy});
    }
    return out;
}

std::vector<std::uint8_t> encodePdf(const InkRegion& ink, const InkStyle& style) {
    const PdfInk page = pdfInkOf(ink, style);
    const std::vector<std::uint8_t> stream = deflate(page.content);

    std::vector<std::size_t> offsets;
    std::string body = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    auto object = [&](const std::string& text) {
        offsets.push_back(body.size());
        body += std::to_string(offsets.size()) + " 0 obj\n" + text + "\nendobj\n";
    };
    // Object numbers are positions in offsets, counted from 1. These calls must stay in this order
    // for "2 0 R", "3 0 R" and "4 0 R" to resolve.
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string box;
    appendNumber(box, page.widthPt, 4);
    box += ' ';
    appendNumber(box, page.heightPt, 4);
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box + "] /Resources << " +
           page.resources + " >> /Contents 4 0 R >>");
    // The stream object is built by hand because its binary data and length follow the dictionary.
    // Its offset is still recorded as object 4.
    offsets.push_back(body.size());
    body += "4 0 obj\n<< /Length " + std::to_string(stream.size()) +
            " /Filter /FlateDecode >>\nstream\n";
    body.append(reinterpret_cast<const char*>(stream.data()), stream.size());
    body += "\nendstream\nendobj\n";
    const std::size_t xref = body.size();
    // Entry 0 is the free-list head. Every offset is printed in ten digits, keeping each entry at
    // the fixed width the format requires.
    body += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        body += line;
    }
    body += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
            " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return {body.begin(), body.end()};
}

void writePdfFile(const InkRegion& ink, const InkStyle& style, const std::filesystem::path& path) {
    writeFileAtomically(path, encodePdf(ink, style));
}

}  // namespace velund
