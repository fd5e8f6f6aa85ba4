#include "edgetext/circleit.h"

#include <cmath>
#include <numbers>

#include "edgetext/putline.h"
#include "edgetext/split_sides.h"
#include "outline/geometry.h"
#include "outline/lineit.h"

namespace velund {

namespace {

template <class Take>
double scanSizes(const EdgeLayout& layout, Take take) {
    double h = -1;
    for (const auto* line : {&layout.upperGlyphs, &layout.lowerGlyphs})
        for (const TGlyphRecord& g : *line)
            if (take(h, g.sizeMm)) h = g.sizeMm;
    return h;
}

// The lines' lengths as the layouts divide by them: the sums of the
// advances, or the glyph counts where the advances do not add up to a
// positive length.
struct LineLengths {
    double upper, lower, total;
};

LineLengths lineLengths(const EdgeLayout& layout, double U, double L) {
    const double T = U + L;
    if (T > 0 && std::isfinite(T)) return {U, L, T};
    const auto nu = static_cast<double>(layout.upperGlyphs.size());
    const auto nl = static_cast<double>(layout.lowerGlyphs.size());
    return {nu, nl, nu + nl};
}

void layOutSegments(EdgeLayout& layout, const SegmentList& inset, const LineLengths& len,
                    const RowArgs& row) {
    buildSegmentPath(layout.path, inset, layout.ctx.design.segmentCount);
    const long long N = layout.path.last();
    if (N < 0) return;
    const int sidePx = layout.ctx.render.sidePx;
    const bool hasUpper = !layout.upperGlyphs.empty();
    const bool hasLower = !layout.lowerGlyphs.empty();
    const long long split = pathIndexOf(static_cast<double>(N) * len.upper / len.total, N);

    layout.lineGlyphs = layout.lowerGlyphs;
    layout.reversedLine = true;
    layout.ctx.progress.start(
        static_cast<std::int32_t>(layout.upperGlyphs.size() + layout.lowerGlyphs.size()));
    putline(layout, sidePx, true, row, N, hasUpper ? split : 0);

    layout.lineGlyphs = layout.upperGlyphs;
    layout.reversedLine = false;
    putline(layout, sidePx, true, row, 0, hasLower ? split : N);
}

void layOutEllipse(EdgeLayout& layout, const LineLengths& len, const RowArgs& row) {
    const TSealDesign& d = layout.ctx.design;
    const double depth = layout.ctx.render.depthMm;
    const double step = std::numbers::pi * d.radiusXMm * d.radiusYMm / 20000;
    buildEllipsePath(layout.path, d.radiusXMm - depth, d.radiusYMm - depth, step);
    const long long N = layout.path.last();
    if (N < 0) return;
    const auto n = static_cast<double>(N);
    const int sidePx = layout.ctx.render.sidePx;
    // A line alone with automatic distribution goes round the whole loop, its
    // first character centred on the bottom point so the gap after its last
    // character equals the others. Without automatic distribution a line keeps
    // its natural length centred on its point, so it fills its stretch from
    // the start like two lines sharing the loop do.
    const bool fillFromStart =
        (!layout.upperGlyphs.empty() && !layout.lowerGlyphs.empty()) || !d.autoDistribution;
    const double perMm = layout.path.lengthMm > 0 ? n / layout.path.lengthMm : 0;
    auto index = [N](double x) { return pathIndexOf(x, N); };

    // The lower line, centred on the bottom point and running backwards through it.
    layout.lineGlyphs = layout.lowerGlyphs;
    layout.reversedLine = true;
    const long long lowerHalf = index(n * len.lower / len.total / 2);
    if (d.autoDistribution) {
        putline(layout, sidePx, fillFromStart, row, lowerHalf,
                index(-n * len.lower / len.total / 2));
    } else {
        putline(layout, sidePx, fillFromStart, row, index(perMm * len.lower / 2),
                index(-perMm * len.lower / 2));
    }

    // The upper line: the rest of the loop, or centred on the top point.
    layout.lineGlyphs = layout.upperGlyphs;
    layout.reversedLine = false;
    if (d.autoDistribution) {
        putline(layout, sidePx, fillFromStart, row, lowerHalf, N - lowerHalf);
    } else {
        const double half = layout.path.lengthMm > 0 ? n * len.upper / layout.path.lengthMm / 2 : 0;
        putline(layout, sidePx, fillFromStart, row, index(n / 2 - half), index(half + n / 2));
    }
}

}  // namespace

double rowGlyphSize(const EdgeLayout& layout, bool minimalMargin) {
    return scanSizes(layout, [minimalMargin](double h, double size) {
        return h == -1 || (minimalMargin && h > size) || (!minimalMargin && h < size);
    });
}

double bandGlyphSize(const EdgeLayout& layout, bool minimalMargin) {
    return scanSizes(layout, [minimalMargin](double h, double size) {
        return h == -1 || (!minimalMargin && h < size);
    });
}

void circleit(EdgeLayout& layout, int position, bool inversion, int widthPct, int heightPct) {
    RenderContext& ctx = layout.ctx;
    const TSealDesign& d = ctx.design;
    TRenderState& r = ctx.render;
    const TOutlineKind kind = d.outlineKind;
    if (d.segmentCount == 0 && !isRoundKind(kind)) return;

    const TLineParams row =
        d.rows.validIndex(layout.rowNumber) ? d.rows[layout.rowNumber] : TLineParams{};

    const double band = heightPct * bandGlyphSize(layout, d.minimalMargin) / 100;
    const TGlyphRecord* first = !layout.upperGlyphs.empty()   ? &layout.upperGlyphs.front()
                                : !layout.lowerGlyphs.empty() ? &layout.lowerGlyphs.front()
                                                              : nullptr;
    layout.bandColor = first ? first->color : 0;
    if (inversion) {
        // The alias of the ink colour is the ink colour for the band too.
        const Color color = layout.bandColor == kInkColorAlias ? 0 : layout.bandColor;
        const BandSpec rowBand{.line1Mm = band + row.topMarginMm + row.bottomMarginMm,
                               .depthMm = r.depthMm - row.topMarginMm,
                               .color = color,
                               .params = &d.pictureFrame,
                               .depth = BandDepth::Keep};
        lineit(ctx, rowBand, layout.target);
    }

    const double h = heightPct * rowGlyphSize(layout, d.minimalMargin) / 100;
    if (position == 0) r.depthMm += h;
    if (position == 2) r.depthMm += h / 2;
    if (r.depthMm > r.depthLimitMm) return;

    double U = 0, L = 0;
    for (const TGlyphRecord& g : layout.upperGlyphs)
        U += layout.painter.getcharl(g, r.sidePx, widthPct, heightPct);
    for (const TGlyphRecord& g : layout.lowerGlyphs)
        L += layout.painter.getcharl(g, r.sidePx, widthPct, heightPct);
    const LineLengths len = lineLengths(layout, U, L);

    const RowArgs args{position, inversion, widthPct, heightPct};
    if (isSegmentKind(kind)) {
        SegmentList inset;
        getline(d.segments, inset, r.depthMm, false, d.segmentCount);
        if (d.splitBySides && splitBySidesApplies(layout, d.segmentCount)) {
            layOutBySides(layout, U, L, inset, args);
        } else {
            layOutSegments(layout, inset, len, args);
        }
    } else if (isRoundKind(kind)) {
        layOutEllipse(layout, len, args);
    }

    if (position == 1) r.depthMm += h;
    if (position == 2) r.depthMm += h / 2;
}

}  // namespace velund
