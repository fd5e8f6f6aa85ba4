/*
 * Parses the user's page choice into 0-based page indexes and does the geometry that puts a seal
 * on a page as a viewer shows it. PageFrame turns the visible box, rotation and user unit into
 * shown sizes in millimetres and into a map from shown millimetres to PDF user space. boxToShown
 * places the seal box by its centre and turn, and whollyOffPage reuses it to test a placement
 * against the shown page before stamping.
 */
#include "stamp/placement.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/draw/pdf_writer.h"
#include "stamp/stamp_error.h"

namespace velund {

namespace {

bool parsePageNumber(std::string_view text, int& out) {
    // More than nine digits is refused before parsing so the value fits an int; from_chars must
    // then consume every character, so "3a" and "+3" fail, and 0 is refused as a page.
    if (text.empty() || text.size() > 9) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 1;
}

}  // namespace

PageSpan parsePageSpan(std::string_view text) {
    PageSpan span;
    if (text == "all") {
        span.all = true;
        return span;
    }
    // Without a dash, first is the whole text and last repeats it, so "4" becomes 4-4; "4-" leaves
    // last empty and "-3" leaves first empty, and both fail.
    const auto dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    // A reversed range such as 5-2 is refused rather than swapped.
    if (!parsePageNumber(first, span.first) || !parsePageNumber(last, span.last) ||
        span.last < span.first)
        throw StampError("bad page choice \"" + std::string(text) +
                         "\": give a page N, pages N-M or all");
    return span;
}

std::vector<int> pageIndexes(const PageSpan& span, int pageCount) {
    const int first = span.all ? 1 : span.first;
    const int last = span.all ? pageCount : span.last;
    // Only last is compared with pageCount: parsePageSpan keeps first ≤ last, so a span that ends
    // in range lies wholly in range.
    if (pageCount < 1) throw StampError("the document has no pages");
    if (last > pageCount)
        throw StampError("page " + std::to_string(last) + " is out of range: the document has " +
                         std::to_string(pageCount) + (pageCount == 1 ? " page" : " pages"));
    std::vector<int> pages;
    for (int p = first; p <= last; ++p)
        pages.push_back(p - 1);
    return pages;
}

double PageFrame::shownWidthMm() const {
    // Both sides scale by the user unit; with rotate 90, a 612 × 792 box takes its shown width
    // from the 792 side.
    const double w = (urx - llx) * unit / kPointsPerMm, h = (ury - lly) * unit / kPointsPerMm;
    return rotate % 180 == 0 ? w : h;
}

double PageFrame::shownHeightMm() const {
    const double w = (urx - llx) * unit / kPointsPerMm, h = (ury - lly) * unit / kPointsPerMm;
    return rotate % 180 == 0 ? h : w;
}

Affine PageFrame::shownToPage() const {
    // A viewer turns the page clockwise by `rotate`: the shown top-left
    // corner is the visible box's top-left (0), bottom-left (90),
    // bottom-right (180) or top-right (270) corner.
    const double s = kPointsPerMm / unit;
    switch (rotate) {
        case 90:
            // At 90, shown (0,0) lands on (llx, lly), shown x runs up the page's y and shown y
            // runs along its x.
            return {0, s, s, 0, llx, lly};
        case 180:
            return {-s, 0, 0, s, urx, lly};
        case 270:
            return {0, -s, -s, 0, urx, ury};
        default:
            // Rotation 0, or any value other than 90, 180 and 270: shown x follows page x and
            // shown y runs down from ury.
            return {s, 0, 0, -s, llx, ury};
    }
}

Affine boxToShown(double boxWidthMm, double boxHeightMm, const Placement& placement) {
    // The box is first moved so its centre sits at the origin, then turned, then moved to the
    // placement. Unturned, a 20 × 10 box at (50, 30) spans 40..60 across and 25..35 down.
    return Affine::translate(placement.xMm, placement.yMm)
        .after(Affine::rotate(placement.turnDegrees))
        .after(Affine::translate(-boxWidthMm / 2, -boxHeightMm / 2));
}

bool whollyOffPage(double pageWidthMm, double pageHeightMm, double boxWidthMm, double boxHeightMm,
                   const Placement& placement) {
    const Affine m = boxToShown(boxWidthMm, boxHeightMm, placement);
    PathBounds b;
    for (Vec2 corner :
         {Vec2{0, 0}, Vec2{boxWidthMm, 0}, Vec2{0, boxHeightMm}, Vec2{boxWidthMm, boxHeightMm}})
        b.add(m.apply(corner));
    // The bounds of the four turned corners enclose the whole box; a box that only touches an
    // edge, such as maxX exactly 0, counts as off the page.
    return b.maxX <= 0 || b.minX >= pageWidthMm || b.maxY <= 0 || b.minY >= pageHeightMm;
}

}  // namespace velund
