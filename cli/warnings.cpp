#include "cli/warnings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "model/seal_design.h"
#include "platform/text/charset.h"
#include "platform/text/numbers.h"
#include "platform/type/font_matcher.h"
#include "shell/main_window.h"

namespace velund::cli {

namespace {

bool onlySpace(std::u32string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t'; });
}

// The farthest the outline reaches from the centre along x or y, in mm.
double reach(const TSealDesign& d) {
    switch (d.outlineKind) {
        case TOutlineKind::Circle:
            return std::abs(d.radiusMm);
        case TOutlineKind::Ellipse:
            return std::max(std::abs(d.radiusXMm), std::abs(d.radiusYMm));
        case TOutlineKind::Polyline:
        case TOutlineKind::Polygon:
        case TOutlineKind::Rectangle: {
            double most = 0;
            for (int i = 1; i <= d.segmentCount; ++i) {
                const TOutlineSegment& s = d.segments[static_cast<std::size_t>(i)];
                most = std::max(
                    {most, std::abs(s.x1), std::abs(s.y1), std::abs(s.x2), std::abs(s.y2)});
            }
            return most;
        }
        case TOutlineKind::None:
            break;
    }
    return 0;
}

std::string millimetres(double mm) {
    return formatDecimal(std::round(mm * 100) / 100);
}

}  // namespace

std::vector<std::string> fontWarnings(
    const std::vector<const RichTextDocument*>& texts,
    const std::function<std::string(const std::string&)>& substitute) {
    std::set<std::string> fonts;
    for (const RichTextDocument* doc : texts) {
        for (const TextRun& run : doc->runs()) {
            if (run.format.charset == kSymbolCharset) continue;
            if (onlySpace(std::u32string_view(doc->text()).substr(run.start, run.length))) continue;
            fonts.insert(run.format.fontName);
        }
    }
    std::vector<std::string> warnings;
    for (const std::string& font : fonts) {
        const std::string used = substitute(font);
        if (!used.empty())
            warnings.push_back("font \"" + font + "\" is not installed; \"" + used +
                               "\" is used instead");
    }
    return warnings;
}

std::vector<std::string> outlineWarnings(const TSealDesign& d) {
    const double half = d.sizeMm / 2.0;
    const double most = reach(d);
    if (most <= half + 1e-9) return {};
    const int area = static_cast<int>(std::ceil(2 * most - 1e-9));
    return {"the outline reaches " + millimetres(most) + " mm from the centre, beyond the " +
            std::to_string(d.sizeMm) + " mm drawing area (" + millimetres(half) +
            " mm): the seal is cut off; --area " + std::to_string(area) +
            " or a smaller outline holds it"};
}

std::vector<std::string> designWarnings(const MainWindow& w) {
    std::vector<std::string> warnings =
        fontWarnings({&w.texts.upperRows, &w.texts.lowerRows, &w.texts.centerLines},
                     [](const std::string& font) { return substituteFamily(font); });
    for (std::string& line : outlineWarnings(w.design))
        warnings.push_back(std::move(line));
    return warnings;
}

}  // namespace velund::cli
