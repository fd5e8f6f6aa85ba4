#include "edgetext/split_sides.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "edgetext/bestsplit.h"
#include "edgetext/putline.h"

namespace velund {

namespace {

double lengthOf(const TOutlineSegment& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

// Side number m stands for inset side m mod n, 0 meaning n.
int insetSide(int m, int n) {
    const int k = ((m % n) + n) % n;
    return k == 0 ? n : k;
}

void layLineBySides(EdgeLayout& layout, const SegmentList& inset, int first, int last,
                    bool reversed, const RowArgs& row) {
    const int n = std::clamp(layout.ctx.design.segmentCount, 0, kMaxSegments);
    if (n == 0) return;
    layout.reversedLine = reversed;

    // The side list, in the order the groups go onto it.
    const int count = reversed ? first - last + 1 : last - first + 1;
    std::vector<int> sides;
    std::vector<double> lengths;
    for (int j = 0; j < count; ++j) {
        const int side = insetSide(reversed ? first - j : first + j, n);
        const double len = lengthOf(inset[side]);
        if (!(len > 0) || !std::isfinite(len)) continue;  // carries no text
        sides.push_back(side);
        lengths.push_back(len);
    }

    const std::vector<TGlyphRecord>& glyphs = reversed ? layout.lowerGlyphs : layout.upperGlyphs;
    const std::vector<WordRange> words = cutWords(glyphs);
    const int sidePx = layout.ctx.render.sidePx;
    std::vector<double> wordLengths;
    wordLengths.reserve(words.size());
    for (const WordRange& w : words) {
        double len = 0;
        for (int i = w.begin; i < w.end; ++i)
            len += layout.painter.getcharl(glyphs[static_cast<std::size_t>(i)], sidePx,
                                           row.widthPct, row.heightPct);
        wordLengths.push_back(std::isfinite(len) ? len : 0);
    }

    const WordGrouping grouping = bestsplit(wordLengths, lengths);
    int c = 0;
    for (std::size_t j = 0; j < grouping.groupEnds.size(); ++j) {
        const int e = grouping.groupEnds[j];
        const auto begin = glyphs.begin() + words[static_cast<std::size_t>(c)].begin;
        const auto end = glyphs.begin() + words[static_cast<std::size_t>(e - 1)].end;
        layout.lineGlyphs.assign(begin, end);
        buildSidePath(layout.path, inset[sides[j]], reversed);
        putline(layout, sidePx, true, row, 0, layout.path.last());
        c = e;
    }
}

}  // namespace

bool splitBySidesApplies(const EdgeLayout& layout, int segmentCount) {
    return segmentCount >= 2 || layout.upperGlyphs.empty() || layout.lowerGlyphs.empty();
}

int chooseSplitSide(std::span<const double> sideLengths, double upperMm, double lowerMm,
                    bool hasUpper, bool hasLower) {
    const int n = static_cast<int>(sideLengths.size());
    double perimeter = 0;
    for (double len : sideLengths)
        perimeter += len;
    double best = -1;
    int K = n;
    double s = 0;
    for (int k = 1; k <= n - 1; ++k) {
        s += sideLengths[static_cast<std::size_t>(k - 1)];
        double upperSides = s;
        if (upperSides == 0) upperSides = 0.000001;
        if (perimeter - upperSides == 0) upperSides -= 0.000001;
        const double e = std::abs(upperMm / upperSides - lowerMm / (perimeter - upperSides));
        if (best == -1 || e < best) {
            best = e;
            K = k;
        }
    }
    if (K == n && hasUpper && hasLower) K = n - 1;
    if (!hasLower && hasUpper) K = n;
    if (!hasUpper) K = 0;
    return K;
}

void layOutBySides(EdgeLayout& layout, double upperMm, double lowerMm, const SegmentList& inset,
                   const RowArgs& row) {
    const int n = std::clamp(layout.ctx.design.segmentCount, 0, kMaxSegments);
    std::vector<double> lengths;
    for (int i = 1; i <= n; ++i)
        lengths.push_back(lengthOf(inset[i]));
    const bool hasUpper = !layout.upperGlyphs.empty();
    const bool hasLower = !layout.lowerGlyphs.empty();
    const int K = chooseSplitSide(lengths, upperMm, lowerMm, hasUpper, hasLower);
    if (hasUpper) putsides(layout, inset, 1, K, row);
    if (hasLower) putsidesr(layout, inset, n, K + 1, row);
}

void putsides(EdgeLayout& layout, const SegmentList& inset, int first, int last,
              const RowArgs& row) {
    layLineBySides(layout, inset, first, last, false, row);
}

void putsidesr(EdgeLayout& layout, const SegmentList& inset, int first, int last,
               const RowArgs& row) {
    layLineBySides(layout, inset, first, last, true, row);
}

}  // namespace velund
