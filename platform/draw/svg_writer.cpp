#include "platform/draw/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/system/atomic_file.h"

namespace velund {

namespace {

void appendSvgColor(std::string& out, Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<unsigned>(redOf(c)),
                  static_cast<unsigned>(greenOf(c)), static_cast<unsigned>(blueOf(c)));
    out += buf;
}

}  // namespace

int pixelDecimals(double mmPerPx) {
    if (!(mmPerPx > 0)) return 3;
    // Rounding moves a point by half a unit of the last decimal.
    const double d = std::ceil(std::log10(mmPerPx * 5000));
    return static_cast<int>(std::clamp(d, 3.0, 8.0));
}

std::string encodeSvg(const InkRegion& ink, const InkStyle& style) {
    const int decimals = pixelDecimals(std::max(ink.mmPerPxX(), ink.mmPerPxY()));
    std::string out;
    out.reserve(1 << 16);
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\" width=\"";
    appendNumber(out, ink.widthMm, 4);
    out += "mm\" height=\"";
    appendNumber(out, ink.heightMm, 4);
    out += "mm\" viewBox=\"0 0 ";
    out += std::to_string(ink.widthPx) + ' ' + std::to_string(ink.heightPx) + "\">\n";
    if (style.paper) {
        out += "<rect width=\"" + std::to_string(ink.widthPx) + "\" height=\"" +
               std::to_string(ink.heightPx) + "\" fill=\"";
        appendSvgColor(out, ink.paper);
        out += "\"/>\n";
    }
    const double opacity = std::clamp(style.opacity, kMinOpacity, 1.0);
    for (const InkArea& area : ink.inks) {
        out += "<path fill=\"";
        appendSvgColor(out, area.color);
        if (opacity < 1) {
            out += "\" fill-opacity=\"";
            appendNumber(out, opacity, 4);
        }
        out += "\" fill-rule=\"evenodd\" d=\"";
        for (const auto& contour : area.contours) {
            char verb = 'M';
            for (const Vec2& p : contour) {
                out += verb;
                appendNumber(out, p.x, decimals);
                out += ' ';
                appendNumber(out, p.y, decimals);
                verb = ' ';
            }
            out += 'Z';
        }
        out += "\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

void writeSvgFile(const InkRegion& ink, const InkStyle& style, const std::filesystem::path& path) {
    const std::string svg = encodeSvg(ink, style);
    writeFileAtomically(path,
                        std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
}

}  // namespace velund
