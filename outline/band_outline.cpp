#include "outline/band_outline.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velund {

namespace {

double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Where segments ab and cd cross, when they cross at one point inside both.
std::optional<Vec2> crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(a, b, c), d2 = cross(a, b, d);
    if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0))) return std::nullopt;
    const double d3 = cross(c, d, a), d4 = cross(c, d, b);
    if (!((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return std::nullopt;
    const double t = d3 / (d3 - d4);
    return Vec2{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

struct LatticePoint {
    long long u, r;
    friend bool operator==(const LatticePoint&, const LatticePoint&) = default;
    friend auto operator<=>(const LatticePoint&, const LatticePoint&) = default;
};

struct Edge {
    LatticePoint from, to;
};

using Interval = std::pair<long long, long long>;  // rows first..second - 1

// Calls emit(first, last) for the maximal intervals of rows in `a` and not
// in `b` (both sorted and disjoint).
template <class Emit>
void difference(std::span<const Interval> a, std::span<const Interval> b, Emit&& emit) {
    std::size_t j = 0;
    for (const Interval& in : a) {
        long long from = in.first;
        while (j < b.size() && b[j].second <= from)
            ++j;
        std::size_t k = j;
        while (from < in.second) {
            if (k == b.size() || b[k].first >= in.second) {
                emit(from, in.second);
                break;
            }
            if (b[k].first > from) emit(from, b[k].first);
            from = std::max(from, b[k].second);
            ++k;
        }
    }
}

}  // namespace

void BandOutline::Side::add(long long u, long long r) {
    if (!runs.empty() && runs.back().u == u && runs.back().last == r) {
        runs.back().last = r + 1;
    } else {
        runs.push_back({u, r, r + 1});
    }
}

void BandOutline::grid(long long rows, bool straightRows) {
    endGrid();
    open_ = true;
    rows_ = rows;
    straightRows_ = straightRows;
}

void BandOutline::column(long long u, const CornerRay& left, const CornerRay& right) {
    u_ = u;
    left_ = left;
    right_ = right;
    // Rays come in increasing u; a column's left ray is its neighbour's right.
    if (rays_.empty() || rayU_.back() < u) {
        rays_.push_back(left);
        rayU_.push_back(u);
    }
    rays_.push_back(right);
    rayU_.push_back(u + 1);
    // No cell of the column is crossed when its rays do not cross and every
    // row's next row lies wholly on one side of it: both rays leave each row
    // to the same side (the turns are linear in the row, so their ends
    // tell).
    const double last = static_cast<double>(rows_);
    const Vec2 top{right.origin.x - left.origin.x, right.origin.y - left.origin.y};
    const Vec2 bottom{right.at(last).x - left.at(last).x, right.at(last).y - left.at(last).y};
    auto turn = [](Vec2 row, Vec2 step) { return row.x * step.y - row.y * step.x; };
    const double turns[4] = {turn(top, left.step), turn(top, right.step), turn(bottom, left.step),
                             turn(bottom, right.step)};
    const bool oneSide =
        std::all_of(std::begin(turns), std::end(turns), [](double t) { return t > 0; }) ||
        std::all_of(std::begin(turns), std::end(turns), [](double t) { return t < 0; });
    plain_ = oneSide && !crossing(left.origin, left.at(last), right.origin, right.at(last));
}

void BandOutline::cell(long long r) {
    const double rr = static_cast<double>(r);
    const std::array<Vec2, 4> q{left_.at(rr), left_.at(rr + 1), right_.at(rr + 1), right_.at(rr)};
    // A crossed cell: its two lobes, each turned the positive way.
    std::optional<Vec2> x;
    if (!plain_) x = crossing(q[0], q[1], q[2], q[3]);
    std::array<std::array<Vec2, 3>, 2> lobes{};
    if (x) {
        lobes = {{{*x, q[1], q[2]}, {*x, q[3], q[0]}}};
    } else if (!plain_ && (x = crossing(q[1], q[2], q[3], q[0]))) {
        lobes = {{{q[0], q[1], *x}, {*x, q[2], q[3]}}};
    }
    if (x) {
        for (std::array<Vec2, 3>& t : lobes) {
            const double a = signedArea2(t);
            if (a == 0) continue;
            if (a < 0) std::reverse(t.begin(), t.end());
            outlines_.addPolygon(t);
        }
        return;
    }
    const double area = signedArea2(q);
    if (area > 0) {
        positive_.add(u_, r);
    } else if (area < 0) {
        negative_.add(u_, r);
    }
}

void BandOutline::finish() {
    endGrid();
}

void BandOutline::endGrid() {
    if (!open_) return;
    trace(positive_.runs, false);
    trace(negative_.runs, true);
    if (!outlines_.empty()) surface_.region(outlines_, color_);
    outlines_ = Path{};
    positive_.runs.clear();
    negative_.runs.clear();
    rays_.clear();
    rayU_.clear();
    open_ = false;
}

Vec2 BandOutline::at(long long u, long long r) const {
    const auto it = std::lower_bound(rayU_.begin(), rayU_.end(), u);
    const CornerRay& ray = rays_[static_cast<std::size_t>(it - rayU_.begin())];
    return ray.at(static_cast<double>(r));
}

void BandOutline::trace(const std::vector<Run>& runs, bool reversed) {
    if (runs.empty()) return;
    // The border in the lattice. A cell's own border runs (u, r) → (u, r + 1)
    // → (u + 1, r + 1) → (u + 1, r) → (u, r); of a run of cells, the top
    // and the bottom, and on each ray the rows one side has and the other
    // has not.
    std::vector<Edge> edges;
    std::vector<Interval> before, here;
    auto columnAt = [&](std::size_t& i, long long u, std::vector<Interval>& out) {
        out.clear();
        while (i < runs.size() && runs[i].u == u) {
            out.push_back({runs[i].first, runs[i].last});
            ++i;
        }
    };
    auto rayEdges = [&](long long u) {
        difference(here, before, [&](long long a, long long b) {
            edges.push_back({{u, a}, {u, b}});
        });
        difference(before, here, [&](long long a, long long b) {
            edges.push_back({{u, b}, {u, a}});
        });
    };
    std::size_t i = 0;
    long long previous = runs.front().u - 2;
    while (i < runs.size()) {
        const long long u = runs[i].u;
        if (u != previous + 1) {  // the last column's right side first
            here.clear();
            rayEdges(previous + 1);
            before.clear();
        }
        columnAt(i, u, here);
        rayEdges(u);
        for (const Interval& run : here) {
            edges.push_back({{u + 1, run.first}, {u, run.first}});
            edges.push_back({{u, run.second}, {u + 1, run.second}});
        }
        std::swap(before, here);
        previous = u;
    }
    here.clear();
    rayEdges(previous + 1);

    // Every lattice point has as many border edges in as out: a walk along
    // edges not yet taken comes back to where it started.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.from < b.from; });
    std::vector<bool> taken(edges.size(), false);
    std::vector<std::size_t> cursor(edges.size());
    for (std::size_t k = 0; k < edges.size(); ++k)
        cursor[k] = k;
    auto firstFrom = [&](const LatticePoint& p) -> std::size_t {
        const auto it =
            std::lower_bound(edges.begin(), edges.end(), p,
                             [](const Edge& e, const LatticePoint& q) { return e.from < q; });
        const std::size_t start = static_cast<std::size_t>(it - edges.begin());
        std::size_t k = start < edges.size() ? cursor[start] : start;
        while (k < edges.size() && edges[k].from == p && taken[k])
            ++k;
        if (start < edges.size()) cursor[start] = k;
        return k < edges.size() && edges[k].from == p ? k : edges.size();
    };
    std::vector<LatticePoint> loop;
    for (std::size_t s = 0; s < edges.size(); ++s) {
        if (taken[s]) continue;
        loop.clear();
        std::size_t e = s;
        while (e < edges.size()) {
            taken[e] = true;
            loop.push_back(edges[e].from);
            if (edges[e].to == edges[s].from) break;
            e = firstFrom(edges[e].to);
        }
        // Corners only: a point between two edges along the same ray, or
        // along the same straight row, is dropped.
        scratch_.clear();
        const std::size_t n = loop.size();
        for (std::size_t k = 0; k < n; ++k) {
            const LatticePoint& p = loop[(k + n - 1) % n];
            const LatticePoint& c = loop[k];
            const LatticePoint& q = loop[(k + 1) % n];
            const bool alongRay = p.u == c.u && c.u == q.u;
            const bool alongRow = p.r == c.r && c.r == q.r;
            if (alongRay || (alongRow && straightRows_)) continue;
            scratch_.push_back(at(c.u, c.r));
        }
        if (scratch_.size() < 3) continue;
        if (reversed) std::reverse(scratch_.begin(), scratch_.end());
        outlines_.addPolygon(scratch_);
    }
}

}  // namespace velund
