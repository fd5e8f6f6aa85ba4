/*
 * Places the glyphs of one line along a stretch of the edge path and draws them through the
 * painter's putchar, one call per glyph. pathIndexOf and wrapPathIndex turn floating-point
 * positions into usable point indices. putline measures each glyph's advance and, without
 * automatic distribution, resizes the stretch to the line's natural length. It then gives each
 * glyph a share of the stretch. Lines with joined units take exact centres from joinedCentres and
 * interpolated points from pointBetween; other lines land on whole points. The row's shiftPct
 * moves every glyph, and an observer, if set, sees each placement before it is drawn.
 */
#include "edgetext/putline.h"

#include "edgetext/joined_spacing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/seal_design.h"
#include "outline/geometry.h"
#include "platform/text/numbers.h"

namespace velund {

long long pathIndexOf(double x, long long n) {
    // NaN and infinities never reach the rounding; they map to index 0.
    if (!std::isfinite(x)) return 0;
    constexpr double kExact = 4503599627370496.0;  // 2^52
    // Above 2^52 a double has no fractional part left to round, so the value is reduced modulo n
    // first. For example, x = 1e17 with n = 100 becomes 0. fmod keeps the sign of x, so a negative
    // result is left to wrapPathIndex.
    if (std::abs(x) > kExact && n > 0) x = std::fmod(x, static_cast<double>(n));
    return roundHalfEven(x);
}

long long wrapPathIndex(long long i, long long n) {
    if (n <= 0) return 0;
    // An index equal to n is the path's last point and is kept. With n = 100: 100 stays 100, 101
    // gives 1, and -1 gives 99.
    if (i == n) return i;
    // In C++, % of a negative i is negative, so n is added before the second % to land in 0..n-1.
    return ((i % n) + n) % n;
}

void putline(EdgeLayout& layout, int sidePx, bool fillFromStart, const RowArgs& args,
             long long start, long long end) {
    const int position = args.position, widthPct = args.widthPct, heightPct = args.heightPct;
    const bool inversion = args.inversion;
    const std::vector<TGlyphRecord>& glyphs = layout.lineGlyphs;
    const std::size_t n = glyphs.size();
    if (n == 0) return;
    const long long N = layout.path.last();
    if (N < 0) return;

    const TSealDesign& d = layout.ctx.design;
    const TRenderState& r = layout.ctx.render;

    std::vector<double> advance(n);
    for (std::size_t k = 0; k < n; ++k)
        advance[k] = layout.painter.getcharl(glyphs[k], sidePx, widthPct, heightPct);

    // With automatic distribution no interval is added, and the stretch alone spreads the glyphs.
    const double gap = d.autoDistribution ? 0 : d.charIntervalMm;
    double natural = 0;  // Lt
    for (double a : advance)
        natural += a + gap;
    // Takes off the gap counted after the last glyph. For example, advances 2, 3 and 4 mm with a 1
    // mm gap give 11 mm.
    natural -= gap;

    if (!d.autoDistribution) {
        const double span = static_cast<double>(end - start);
        const double dir = span > 0 ? 1 : -1;
        const double mid = static_cast<double>(start) + span / 2;
        // The natural length in mm becomes a half-span in path points through N / lengthMm, signed
        // by direction. For example, start 0, end 200, N 400, lengthMm 80 and natural 11 give half
        // 27.5 and mid 100. The new ends are 72 and 128, both rounded half to even.
        const double half = layout.path.lengthMm > 0
                                ? static_cast<double>(N) * natural / layout.path.lengthMm / 2 * dir
                                : 0;
        start = pathIndexOf(mid - half, N);
        end = pathIndexOf(mid + half, N);
    }

    // Shares of the stretch: the advances, or equal shares when they do not
    // add up to a length.
    double total = natural - static_cast<double>(n - 1) * gap;  // Ls
    std::vector<double>& share = advance;
    // total is the sum of the advances. !(total > 0) also catches zero and NaN, and each glyph
    // then gets an equal share of 1.
    const bool equalShares = !(total > 0) || !std::isfinite(total);
    if (equalShares) {
        share.assign(n, 1.0);
        total = static_cast<double>(n);
    }
    const double span = static_cast<double>(end - start);
    // Joined glyphs (cursive scripts, headlines) keep touching
    // (joined_spacing.h).
    std::vector<double> centres;
    const bool anyJoined = std::any_of(glyphs.begin() + 1, glyphs.end(),
                                       [](const TGlyphRecord& g) { return g.joinedToPrevious; });
    // Only real advances and a positive millimetre size per pixel go to joined spacing; otherwise
    // joined units fall back to proportional shares.
    if (anyJoined && !equalShares && d.sizeMm > 0 && sidePx > 0) {
        JoinedLine joined;
        joined.advanceMm = share;
        joined.reversed = layout.reversedLine;
        joined.overlapMm = static_cast<double>(d.sizeMm) / sidePx;  // a pixel
        for (std::size_t k = 0; k < n; ++k) {
            joined.joined.push_back(k > 0 && glyphs[k].joinedToPrevious);
            joined.space.push_back(glyphs[k].ch == U' ');  // as the split by sides cuts
            joined.baselineMm.push_back(layout.painter.baselineOffsetMm(
                glyphs[k], position, layout.reversedLine, heightPct));
        }
        centres = joinedCentres(joined, layout.path, start, end, fillFromStart);
    }

    const int row = layout.rowNumber;
    const long long shiftPct = d.rows.validIndex(row) ? d.rows[row].shiftPct : 0;
    // shiftPct percent of the path's N points. For example, 10 % of N = 400 gives 40 points, added
    // to every glyph's index.
    const long long shift = divTrunc(shiftPct * N, 100);

    // With fillFromStart false, the position starts half the first share back, so glyph 0 is
    // centred on start itself.
    double pos = fillFromStart ? 0 : -share[0] / 2;
    for (std::size_t k = 0; k < n; ++k) {
        layout.ctx.progress.step();
        long long i = 0;
        PathPoint p;
        if (centres.empty()) {
            // The centre of share k is scaled onto the span. For example, shares 2, 3 and 4 (total
            // 9), span 90 and fillFromStart true place the glyphs at start + 10, start + 35 and
            // start + 70.
            i = pathIndexOf((share[k] / 2 + pos) * span / total, N) + start;
            i = wrapPathIndex(i + shift, N);
            p = layout.path.points[static_cast<std::size_t>(i)];
        } else {
            // The fractional position is kept so pointBetween can interpolate. Here i only reports
            // the nearest wrapped index to the observer.
            const double exact = centres[k] + static_cast<double>(shift);
            i = wrapPathIndex(pathIndexOf(exact, N), N);
            p = pointBetween(layout.path, exact);
        }

        GlyphPainter::Placement at;
        at.anchor = position;
        at.angle = p.angle;
        at.widthPct = widthPct;
        at.heightPct = heightPct;
        at.x = mmtop(d, sidePx, p.x) + r.centerXPx;
        at.y = mmtop(d, sidePx, p.y) + r.centerYPx;
        at.subX = mmtopFraction(d, sidePx, p.x);
        at.subY = mmtopFraction(d, sidePx, p.y);
        at.reversed = layout.reversedLine;
        at.inverse = inversion;
        at.sidePx = sidePx;
        if (layout.observer) {
            layout.observer({row, layout.reversedLine, i, N, p, at.x, at.y, position, glyphs[k]});
        }
        layout.painter.putchar(glyphs[k], at, layout.target);
        // The position moves on by this glyph's share only after the glyph is placed, so share[k]
        // / 2 + pos is always the glyph's centre.
        pos += share[k];
    }
}

}  // namespace velund
