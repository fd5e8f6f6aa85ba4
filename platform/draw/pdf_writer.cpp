#include "platform/draw/pdf_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

#include "platform/system/atomic_file.h"

namespace velund {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

void appendPoint(std::string& out, Vec2 p) {
    appendNumber(out, p.x);
    out += ' ';
    appendNumber(out, p.y);
    out += ' ';
}

void appendColor(std::string& out, Color c) {
    for (int channel : {redOf(c), greenOf(c), blueOf(c)}) {
        appendNumber(out, channel / 255.0, 4);
        out += ' ';
    }
    out += "rg\n";
}

void appendPath(std::string& out, const Path& path) {
    const auto pts = path.points();
    std::size_t i = 0;
    Vec2 current{}, start{};
    for (Path::Verb v : path.verbs()) {
        switch (v) {
            case Path::Verb::Move:
                current = start = pts[i++];
                appendPoint(out, current);
                out += "m\n";
                break;
            case Path::Verb::Line:
                current = pts[i++];
                appendPoint(out, current);
                out += "l\n";
                break;
            case Path::Verb::Quad: {
                const Vec2 c = pts[i], p = pts[i + 1];
                i += 2;
                appendPoint(out, {current.x + 2.0 / 3 * (c.x - current.x),
                                  current.y + 2.0 / 3 * (c.y - current.y)});
                appendPoint(out, {p.x + 2.0 / 3 * (c.x - p.x), p.y + 2.0 / 3 * (c.y - p.y)});
                appendPoint(out, p);
                out += "c\n";
                current = p;
                break;
            }
            case Path::Verb::Cubic:
                appendPoint(out, pts[i]);
                appendPoint(out, pts[i + 1]);
                appendPoint(out, pts[i + 2]);
                current = pts[i + 2];
                i += 3;
                out += "c\n";
                break;
            case Path::Verb::Close:
                out += "h\n";
                current = start;
                break;
        }
    }
}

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

std::vector<std::uint8_t> encodePdf(const VectorPage& page) {
    const double wPt = page.widthMm * kPointsPerMm, hPt = page.heightMm * kPointsPerMm;
    std::string content;
    content.reserve(4096);
    content += "q\n";
    if (page.negative) {
        appendColor(content, page.shown(page.paper));
        content += "0 0 ";
        appendNumber(content, wPt, 4);
        content += ' ';
        appendNumber(content, hPt, 4);
        content += " re f\n";
    }
    // Pixels (y downward) to points (y upward), after the page's turn.
    const double sx = page.widthPx > 0 ? wPt / page.widthPx : 0;
    const double sy = page.heightPx > 0 ? hPt / page.heightPx : 0;
    const Affine m = Affine{sx, 0, 0, -sy, 0, hPt}.after(page.turn);
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        appendNumber(content, v, 9);
        content += ' ';
    }
    content += "cm\n";
    for (const RecordedShape& s : *page.shapes) {
        appendColor(content, page.shown(s.color));
        appendPath(content, s.path);
        content += s.rule == FillRule::EvenOdd ? "f*\n" : "f\n";
    }
    content += "Q\n";
    const std::vector<std::uint8_t> stream = deflate(content);

    std::string head = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    std::string body = head;
    auto object = [&](const std::string& text) {
        offsets.push_back(body.size());
        body += std::to_string(offsets.size()) + " 0 obj\n" + text + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string box;
    appendNumber(box, wPt, 4);
    box += ' ';
    appendNumber(box, hPt, 4);
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box +
           "] /Resources << >> /Contents 4 0 R >>");
    offsets.push_back(body.size());
    body += "4 0 obj\n<< /Length " + std::to_string(stream.size()) +
            " /Filter /FlateDecode >>\nstream\n";
    body.append(reinterpret_cast<const char*>(stream.data()), stream.size());
    body += "\nendstream\nendobj\n";
    const std::size_t xref = body.size();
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

void writePdfFile(const VectorPage& page, const std::filesystem::path& path) {
    writeFileAtomically(path, encodePdf(page));
}

}  // namespace velund
