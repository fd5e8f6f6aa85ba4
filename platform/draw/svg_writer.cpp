#include "platform/draw/svg_writer.h"

#include <cstdio>

#include "platform/system/atomic_file.h"

namespace velund {

namespace {

void appendColor(std::string& out, Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<unsigned>(redOf(c)),
                  static_cast<unsigned>(greenOf(c)), static_cast<unsigned>(blueOf(c)));
    out += buf;
}

void appendPoint(std::string& out, Vec2 p) {
    appendNumber(out, p.x);
    out += ' ';
    appendNumber(out, p.y);
}

void appendPathData(std::string& out, const Path& path) {
    const auto pts = path.points();
    std::size_t i = 0;
    Path::Verb last = Path::Verb::Close;
    for (Path::Verb v : path.verbs()) {
        switch (v) {
            case Path::Verb::Move:
                out += 'M';
                appendPoint(out, pts[i++]);
                break;
            case Path::Verb::Line:
                // Pairs after a lineto (or a moveto) are further linetos.
                out += last == Path::Verb::Line || last == Path::Verb::Move ? ' ' : 'L';
                appendPoint(out, pts[i++]);
                break;
            case Path::Verb::Quad:
                out += 'Q';
                appendPoint(out, pts[i]);
                out += ' ';
                appendPoint(out, pts[i + 1]);
                i += 2;
                break;
            case Path::Verb::Cubic:
                out += 'C';
                appendPoint(out, pts[i]);
                out += ' ';
                appendPoint(out, pts[i + 1]);
                out += ' ';
                appendPoint(out, pts[i + 2]);
                i += 3;
                break;
            case Path::Verb::Close:
                out += 'Z';
                break;
        }
        last = v;
    }
}

}  // namespace

std::string encodeSvg(const VectorPage& page) {
    std::string out;
    out.reserve(4096);
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\" width=\"";
    appendNumber(out, page.widthMm, 4);
    out += "mm\" height=\"";
    appendNumber(out, page.heightMm, 4);
    out += "mm\" viewBox=\"0 0 ";
    out += std::to_string(page.widthPx) + ' ' + std::to_string(page.heightPx) + "\">\n";
    if (page.negative) {
        out += "<rect width=\"" + std::to_string(page.widthPx) + "\" height=\"" +
               std::to_string(page.heightPx) + "\" fill=\"";
        appendColor(out, page.shown(page.paper));
        out += "\"/>\n";
    }
    const Affine& t = page.turn;
    const bool turned = !(t == Affine{});
    if (turned) {
        out += "<g transform=\"matrix(";
        for (double v : {t.a, t.b, t.c, t.d, t.e, t.f}) {
            appendNumber(out, v, 9);
            out += ' ';
        }
        out.back() = ')';
        out += "\">\n";
    }
    for (const RecordedShape& s : *page.shapes) {
        out += "<path fill=\"";
        appendColor(out, page.shown(s.color));
        out += s.rule == FillRule::EvenOdd ? "\" fill-rule=\"evenodd\" d=\"" : "\" d=\"";
        appendPathData(out, s.path);
        out += "\"/>\n";
    }
    if (turned) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

void writeSvgFile(const VectorPage& page, const std::filesystem::path& path) {
    const std::string svg = encodeSvg(page);
    writeFileAtomically(path,
                        std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
}

}  // namespace velund
