#include "edgetext/joined_spacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/pixels/path.h"

namespace velund {

namespace {

// Which gaps lie inside a tight word: tight[k] for the gap between units
// k - 1 and k.
std::vector<bool> tightGaps(const JoinedLine& line) {
    const std::size_t n = line.advanceMm.size();
    std::vector<bool> tight(n, false);
    std::size_t word = 0;
    while (word < n) {
        if (line.space[word]) {
            ++word;
            continue;
        }
        std::size_t end = word + 1;
        bool joins = false;
        for (; end < n && !line.space[end]; ++end)
            joins = joins || line.joined[end];
        for (std::size_t k = word + 1; k < end; ++k)
            tight[k] = joins;
        word = end;
    }
    return tight;
}

// Centres in lengths of advance from the start of a stretch that `total`
// fills; `ink` is the share of the stretch a unit's own advance takes, and
// `between[k]` the distance of unit k from unit k - 1 across a tight gap.
std::vector<double> centresOf(const JoinedLine& line, const std::vector<bool>& tight, double total,
                              double ink, const std::vector<double>& between) {
    const std::size_t n = line.advanceMm.size();
    std::vector<double> left(n), right(n);
    double kept = 0, pulled = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double pad = line.advanceMm[k] * (1 - ink) / 2;
        left[k] = tight[k] ? 0 : pad;
        right[k] = k + 1 < n && tight[k + 1] ? 0 : pad;
        kept += left[k] + right[k];
        if (tight[k]) pulled += (line.advanceMm[k - 1] + line.advanceMm[k]) * ink / 2 - between[k];
    }
    const double grow = kept > 0 ? (total * (1 - ink) + pulled) / kept : 0;
    std::vector<double> centre(n);
    double pos = kept > 0 ? 0 : pulled / 2;
    for (std::size_t k = 0; k < n; ++k) {
        if (tight[k]) {
            centre[k] = centre[k - 1] + between[k];
            pos = centre[k] + line.advanceMm[k] * ink / 2 + right[k] * grow;
            continue;
        }
        pos += left[k] * grow;
        centre[k] = pos + line.advanceMm[k] * ink / 2;
        pos += line.advanceMm[k] * ink + right[k] * grow;
    }
    return centre;
}

// Unit tangent of the path at a fractional index, y downward.
Vec2 tangentAt(const EdgePath& path, double index) {
    const double a = pointBetween(path, index).angle;
    return {std::cos(a), -std::sin(a)};
}

}  // namespace

PathPoint pointBetween(const EdgePath& path, double index) {
    const long long N = path.last();
    if (N <= 0 || !std::isfinite(index)) return path.points.front();
    const auto n = static_cast<double>(N);
    double at = std::fmod(index, n);
    if (at < 0) at += n;
    const auto i0 = std::min(static_cast<long long>(at), N - 1);
    const double t = at - static_cast<double>(i0);
    const PathPoint& a = path.points[static_cast<std::size_t>(i0)];
    const PathPoint& b = path.points[static_cast<std::size_t>(i0 + 1)];
    const double turn = std::remainder(b.angle - a.angle, 2 * std::numbers::pi);
    return {a.angle + turn * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::vector<double> joinedCentres(const JoinedLine& line, const EdgePath& path, long long start,
                                  long long end, bool fillFromStart) {
    const std::size_t n = line.advanceMm.size();
    const long long N = path.last();
    if (n == 0 || line.joined.size() != n || line.space.size() != n ||
        line.baselineMm.size() != n || N <= 0 || !(path.lengthMm > 0) || start == end)
        return {};
    if (std::none_of(line.joined.begin() + 1, line.joined.end(), [](bool j) { return j; }))
        return {};
    double total = 0;
    for (double a : line.advanceMm)
        total += a;
    if (!(total > 0) || !std::isfinite(total)) return {};

    const double span = static_cast<double>(end - start);
    const double perIndexMm = path.lengthMm / static_cast<double>(N);
    // The share of the stretch the units' own advances take: the line's
    // natural length over the stretch's. At most 1: a longer line is
    // squeezed, spacing and all.
    const double natural = total / (std::abs(span) * perIndexMm);
    const double ink = std::min(natural, 1.0);
    const double overlap = line.overlapMm * natural;
    auto indexOf = [&](double c) { return static_cast<double>(start) + c * span / total; };

    // Pass 1 on a straight path, pass 2 with the baselines of each tight pair
    // measured where pass 1 put them.
    const std::vector<bool> tight = tightGaps(line);
    std::vector<double> between(n, 0);
    for (std::size_t k = 1; k < n; ++k)
        if (tight[k])
            between[k] = (line.advanceMm[k - 1] + line.advanceMm[k]) * ink / 2 -
                         (line.joined[k] ? overlap : 0);
    std::vector<double> centre = centresOf(line, tight, total, ink, between);
    for (std::size_t k = 1; k < n; ++k) {
        if (!tight[k]) continue;
        const double at = indexOf((centre[k - 1] + centre[k]) / 2);
        // Curvature vector (toward the centre of curvature), per millimetre.
        const Vec2 before = tangentAt(path, at - 1), after = tangentAt(path, at + 1);
        const double kx = (after.x - before.x) / (2 * perIndexMm);
        const double ky = (after.y - before.y) / (2 * perIndexMm);
        // The baselines' offset from the path: along the units' upward
        // direction, which a reversed unit turns over.
        const double a = pointBetween(path, at).angle + (line.reversed ? std::numbers::pi : 0);
        const double off = (line.baselineMm[k - 1] + line.baselineMm[k]) / 2;
        const double stretch = 1 + off * (std::sin(a) * kx + std::cos(a) * ky);
        // A corner of a segment outline is no curve to follow.
        if (stretch > 0.5 && stretch < 2) between[k] /= stretch;
    }
    centre = centresOf(line, tight, total, ink, between);

    std::vector<double> out(n);
    const double first = fillFromStart ? 0 : centre[0];
    for (std::size_t k = 0; k < n; ++k)
        out[k] = indexOf(centre[k] - first);
    return out;
}

}  // namespace velund
