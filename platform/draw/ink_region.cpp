#include "platform/draw/ink_region.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace velund {

namespace {

namespace cl = ClipperLib;

// The fixed-point grid: a point moves by at most half a unit when rounded,
// and a flattened curve stays within kFlattenMm of the true one, so together
// they stay well within kInkToleranceMm.
constexpr double kUnitsPerMm = 20000;
constexpr double kFlattenMm = kInkToleranceMm / 2;
// Far beyond any drawable page, well inside Clipper's range.
constexpr double kLimitUnits = 1e15;

struct Box {
    cl::cInt x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool within(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

Box boxOf(const cl::Paths& paths) {
    Box b{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const cl::Path& p : paths)
        for (const cl::IntPoint& q : p) {
            b.x0 = std::min(b.x0, q.X);
            b.y0 = std::min(b.y0, q.Y);
            b.x1 = std::max(b.x1, q.X);
            b.y1 = std::max(b.y1, q.Y);
        }
    return b;
}

// An outer contour with its holes: the unit clipping works on, so that an
// operation touches only the groups whose bounds meet the shape's.
struct Group {
    cl::Paths paths;  // the outer contour first
    Box box;
};

using Groups = std::vector<Group>;

// The outers below `node` (a tree's root or a hole) and everything within.
void collect(const cl::PolyNode& node, Groups& out) {
    for (const cl::PolyNode* outer : node.Childs) {
        Group g;
        g.paths.push_back(outer->Contour);
        for (const cl::PolyNode* hole : outer->Childs) {
            g.paths.push_back(hole->Contour);
            collect(*hole, out);
        }
        g.box = boxOf({g.paths.front()});
        out.push_back(std::move(g));
    }
}

// `region` op `shape`: the groups away from the shape are kept as they are.
void apply(Groups& region, const cl::Paths& shape, const Box& shapeBox, cl::PolyFillType rule,
           cl::ClipType op) {
    Groups kept, touched;
    for (Group& g : region)
        (g.box.meets(shapeBox) ? touched : kept).push_back(std::move(g));
    region.clear();
    if (op == cl::ctIntersection) kept.clear();  // nothing away from the shape is left
    if (touched.empty() && op != cl::ctUnion) {
        region = std::move(kept);
        return;
    }
    cl::Clipper clipper;
    for (const Group& g : touched)
        clipper.AddPaths(g.paths, cl::ptSubject, true);
    clipper.AddPaths(shape, cl::ptClip, true);
    cl::PolyTree tree;
    clipper.Execute(op, tree, cl::pftNonZero, rule);
    region = std::move(kept);
    collect(tree, region);
}

// The outline of pieces that share edges, turned the same way (a band's
// cells, a ring's quadrilaterals): every edge that one piece runs one way and
// another the other way is dropped, and the edges left are linked into closed
// outlines. Those wind about every point exactly as often as the pieces
// together did, so under the nonzero rule they cover exactly the pieces'
// union, overlaps or not; but they hold only the union's border, not every
// piece's.
cl::Paths sharedEdgesDropped(const cl::Paths& pieces, std::size_t from, std::size_t to) {
    struct Edge {
        cl::IntPoint a, b;  // a before b: a.X < b.X, or a.X == b.X and a.Y < b.Y
        int way;            // +1 from a to b, -1 from b to a
    };
    auto before = [](const cl::IntPoint& p, const cl::IntPoint& q) {
        return p.X < q.X || (p.X == q.X && p.Y < q.Y);
    };
    std::vector<Edge> edges;
    for (std::size_t i = from; i < to; ++i) {
        const cl::Path& p = pieces[i];
        for (std::size_t k = 0; k < p.size(); ++k) {
            const cl::IntPoint& u = p[k];
            const cl::IntPoint& v = p[(k + 1) % p.size()];
            if (u == v) continue;
            edges.push_back(before(u, v) ? Edge{u, v, 1} : Edge{v, u, -1});
        }
    }
    std::sort(edges.begin(), edges.end(), [&](const Edge& e, const Edge& f) {
        return before(e.a, f.a) || (e.a == f.a && before(e.b, f.b));
    });
    // What is left of each edge, run as many times as it is left.
    struct Directed {
        cl::IntPoint from, to;
    };
    std::vector<Directed> left;
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t j = i;
        int way = 0;
        for (; j < edges.size() && edges[j].a == edges[i].a && edges[j].b == edges[i].b; ++j)
            way += edges[j].way;
        for (; way > 0; --way)
            left.push_back({edges[i].a, edges[i].b});
        for (; way < 0; ++way)
            left.push_back({edges[i].b, edges[i].a});
        i = j;
    }
    // Every point has as many edges in as out: walking from any edge along
    // edges not yet taken comes back to where it started.
    std::sort(left.begin(), left.end(),
              [&](const Directed& e, const Directed& f) { return before(e.from, f.from); });
    std::vector<bool> taken(left.size(), false);
    // The first edge from each point not yet taken, found by binary search
    // and a cursor per run of equal starting points.
    std::vector<std::size_t> next(left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        next[i] = i;
    auto firstFrom = [&](const cl::IntPoint& p) -> std::size_t {
        const auto it = std::lower_bound(
            left.begin(), left.end(), p,
            [&](const Directed& e, const cl::IntPoint& q) { return before(e.from, q); });
        std::size_t i = static_cast<std::size_t>(it - left.begin());
        const std::size_t start = i;
        i = next[start];
        while (i < left.size() && left[i].from == p && taken[i])
            ++i;
        next[start] = i;
        return i < left.size() && left[i].from == p ? i : left.size();
    };
    cl::Paths out;
    for (std::size_t s = 0; s < left.size(); ++s) {
        if (taken[s]) continue;
        cl::Path loop;
        std::size_t e = s;
        while (e < left.size()) {
            taken[e] = true;
            loop.push_back(left[e].from);
            if (left[e].to == left[s].from) break;
            e = firstFrom(left[e].to);
        }
        if (loop.size() >= 3) out.push_back(std::move(loop));
    }
    return out;
}

// The union of many small pieces that share edges (a picture band's cells,
// listed neighbour after neighbour): in runs of neighbours, each run's
// shared edges dropped and what is left merged by Clipper, then the runs
// merged pairwise. Clipper never sees the hundreds of thousands of edges the
// pieces share (its joining of shared edges grows with the square of their
// count).
cl::Paths unionOfPieces(const cl::Paths& pieces) {
    // Runs of neighbours: their shared edges dropped, then merged into clean
    // outlines (the outlines of one run only together give its winding).
    constexpr std::size_t kRun = 4096;
    std::vector<cl::Paths> level;
    for (std::size_t i = 0; i < pieces.size(); i += kRun) {
        cl::Clipper clipper;
        clipper.AddPaths(sharedEdgesDropped(pieces, i, std::min(pieces.size(), i + kRun)),
                         cl::ptSubject, true);
        cl::Paths merged;
        clipper.Execute(cl::ctUnion, merged, cl::pftNonZero, cl::pftNonZero);
        level.push_back(std::move(merged));
    }
    while (level.size() > 1) {
        std::vector<cl::Paths> next;
        for (std::size_t i = 0; i < level.size(); i += 2) {
            if (i + 1 == level.size()) {
                next.push_back(std::move(level[i]));
                break;
            }
            cl::Clipper clipper;
            clipper.AddPaths(level[i], cl::ptSubject, true);
            clipper.AddPaths(level[i + 1], cl::ptSubject, true);
            cl::Paths merged;
            clipper.Execute(cl::ctUnion, merged, cl::pftNonZero, cl::pftNonZero);
            next.push_back(std::move(merged));
        }
        level = std::move(next);
    }
    return level.empty() ? cl::Paths{} : std::move(level.front());
}

struct Layer {
    Color color;
    Groups groups;
};

cl::cInt toUnit(double v) {
    return static_cast<cl::cInt>(std::llround(std::clamp(v, -kLimitUnits, kLimitUnits)));
}

cl::Paths flatten(PathView view, const Affine& toUnits, double tolerancePx) {
    cl::Paths out;
    flattenPath(view, tolerancePx, [&](std::span<const Vec2> poly) {
        if (poly.size() < 3) return;
        cl::Path p;
        p.reserve(poly.size());
        for (const Vec2& v : poly) {
            const Vec2 u = toUnits.apply(v);
            const cl::IntPoint q{toUnit(u.x), toUnit(u.y)};
            if (p.empty() || !(p.back() == q)) p.push_back(q);
        }
        if (p.size() >= 3) out.push_back(std::move(p));
    });
    return out;
}

// The part of a closed outline within the box (Sutherland and Hodgman, one
// side of the box after the other). The part winds about every point of the
// box as the outline did; where the outline leaves the box and comes back,
// it runs along the box's side and back, which encloses nothing.
cl::Path withinBox(const cl::Path& path, const Box& box) {
    // Side k of the box keeps the points whose coordinate (x for k < 2, y
    // else) is at least (k even) or at most (k odd) the side's.
    const cl::cInt sides[4] = {box.x0, box.x1, box.y0, box.y1};
    cl::Path in = path, out;
    for (int k = 0; k < 4 && in.size() >= 3; ++k) {
        const bool alongX = k < 2, atLeast = k % 2 == 0;
        const cl::cInt side = sides[k];
        auto coord = [&](const cl::IntPoint& p) { return alongX ? p.X : p.Y; };
        auto inside = [&](const cl::IntPoint& p) {
            return atLeast ? coord(p) >= side : coord(p) <= side;
        };
        out.clear();
        const std::size_t n = in.size();
        for (std::size_t i = 0; i < n; ++i) {
            const cl::IntPoint& p = in[i];
            const cl::IntPoint& q = in[(i + 1) % n];
            const bool pIn = inside(p);
            if (pIn) out.push_back(p);
            if (pIn == inside(q) || coord(p) == side || coord(q) == side) continue;
            const double t =
                static_cast<double>(side - coord(p)) / static_cast<double>(coord(q) - coord(p));
            const cl::cInt other =
                alongX
                    ? p.Y + static_cast<cl::cInt>(std::llround(t * static_cast<double>(q.Y - p.Y)))
                    : p.X + static_cast<cl::cInt>(std::llround(t * static_cast<double>(q.X - p.X)));
            out.push_back(alongX ? cl::IntPoint{side, other} : cl::IntPoint{other, side});
        }
        std::swap(in, out);
    }
    return in.size() >= 3 ? in : cl::Path{};
}

}  // namespace

bool InkRegion::empty() const {
    return std::all_of(inks.begin(), inks.end(),
                       [](const InkArea& a) { return a.contours.empty(); });
}

PathBounds InkRegion::boundsPx() const {
    PathBounds b;
    for (const InkArea& a : inks)
        for (const auto& c : a.contours)
            for (const Vec2& p : c)
                b.add(p);
    return b;
}

PathBounds InkRegion::boundsMm() const {
    PathBounds b = boundsPx();
    b.minX *= mmPerPxX();
    b.maxX *= mmPerPxX();
    b.minY *= mmPerPxY();
    b.maxY *= mmPerPxY();
    return b;
}

double InkRegion::areaPx() const {
    double sum = 0;
    for (const InkArea& a : inks)
        for (const auto& c : a.contours)
            sum += signedArea2(c);
    return std::abs(sum) / 2;
}

InkRegion inkRegionOf(const VectorPage& page) {
    InkRegion out;
    out.widthPx = std::max(page.widthPx, 0);
    out.heightPx = std::max(page.heightPx, 0);
    out.widthMm = page.widthMm;
    out.heightMm = page.heightMm;
    out.paper = page.negative ? kWhite : page.shown(page.paper);
    if (out.widthPx == 0 || out.heightPx == 0 || !(page.widthMm > 0) || !(page.heightMm > 0))
        return out;

    // Pixels to units: the same scale both ways unless the page's pixels are
    // not square, then the finer one.
    const double unitsX = kUnitsPerMm * page.widthMm / out.widthPx;
    const double unitsY = kUnitsPerMm * page.heightMm / out.heightPx;
    const Affine toUnits = Affine::scale(unitsX, unitsY).after(page.turn);
    const double tolerancePx = kFlattenMm * kUnitsPerMm / std::max(unitsX, unitsY);
    const cl::Path area{{0, 0},
                        {toUnit(unitsX * out.widthPx), 0},
                        {toUnit(unitsX * out.widthPx), toUnit(unitsY * out.heightPx)},
                        {0, toUnit(unitsY * out.heightPx)}};
    const Box areaBox = boxOf({area});

    auto isPaperColor = [&](Color shown) {
        return isPaper(shown) || (!page.negative && shown == out.paper);
    };
    std::vector<Layer> layers;
    auto layerOf = [&](Color c) -> Layer& {
        for (Layer& l : layers)
            if (l.color == c) return l;
        layers.push_back({c, {}});
        return layers.back();
    };
    if (page.negative && !isPaper(page.shown(page.paper))) {
        Group g{{area}, areaBox};
        layerOf(page.shown(page.paper)).groups.push_back(std::move(g));
    }

    for (const RecordedShape& shape : *page.shapes) {
        cl::Paths paths = flatten(shape.path.view(), toUnits, tolerancePx);
        if (paths.empty()) continue;
        if (shape.separateContours && paths.size() > 1) paths = unionOfPieces(paths);
        if (shape.regions) {
            // A band's grids may run far beyond the drawing area (the sides
            // of a tight outline do); only their part within it is ink, and
            // cutting that out of the whole union later costs far more.
            cl::Paths within;
            for (const cl::Path& p : paths) {
                const Box b = boxOf({p});
                if (!b.meets(areaBox)) continue;
                cl::Path part = b.within(areaBox) ? p : withinBox(p, areaBox);
                if (!part.empty()) within.push_back(std::move(part));
            }
            paths = std::move(within);
            if (paths.empty()) continue;
        }
        const Box box = boxOf(paths);
        if (!box.meets(areaBox)) continue;
        const cl::PolyFillType rule = shape.rule == FillRule::EvenOdd && !shape.separateContours
                                          ? cl::pftEvenOdd
                                          : cl::pftNonZero;
        const Color c = page.shown(shape.color);
        const bool paper = isPaperColor(c);
        for (Layer& l : layers)
            if (paper || l.color != c) apply(l.groups, paths, box, rule, cl::ctDifference);
        if (!paper) apply(layerOf(c).groups, paths, box, rule, cl::ctUnion);
    }

    // Only the drawing area is the page.
    const cl::Paths areaPaths{area};
    for (Layer& l : layers) {
        Groups inside, outside;
        for (Group& g : l.groups)
            (g.box.within(areaBox) ? inside : outside).push_back(std::move(g));
        l.groups = std::move(inside);
        if (outside.empty()) continue;
        Groups cut = std::move(outside);
        apply(cut, areaPaths, areaBox, cl::pftNonZero, cl::ctIntersection);
        for (Group& g : cut)
            l.groups.push_back(std::move(g));
    }

    for (const Layer& l : layers) {
        InkArea ink{l.color, {}};
        for (const Group& g : l.groups)
            for (const cl::Path& p : g.paths) {
                std::vector<Vec2> contour;
                contour.reserve(p.size());
                for (const cl::IntPoint& q : p)
                    contour.push_back(
                        {static_cast<double>(q.X) / unitsX, static_cast<double>(q.Y) / unitsY});
                ink.contours.push_back(std::move(contour));
            }
        if (!ink.contours.empty()) out.inks.push_back(std::move(ink));
    }
    return out;
}

InkRegion inOneColor(InkRegion region, Color color) {
    if (region.inks.empty()) return region;
    // The inks never overlap, so their union is all their contours together;
    // one nonzero pass merges the edges they share.
    const double unitsX = region.widthPx > 0 ? kUnitsPerMm * region.widthMm / region.widthPx : 1;
    const double unitsY = region.heightPx > 0 ? kUnitsPerMm * region.heightMm / region.heightPx : 1;
    cl::Clipper clipper;
    for (const InkArea& a : region.inks)
        for (const auto& c : a.contours) {
            cl::Path p;
            p.reserve(c.size());
            for (const Vec2& v : c)
                p.push_back({toUnit(v.x * unitsX), toUnit(v.y * unitsY)});
            clipper.AddPath(p, cl::ptSubject, true);
        }
    cl::Paths merged;
    clipper.Execute(cl::ctUnion, merged, cl::pftNonZero, cl::pftNonZero);
    InkArea one{color & 0xFFFFFF, {}};
    for (const cl::Path& p : merged) {
        std::vector<Vec2> contour;
        contour.reserve(p.size());
        for (const cl::IntPoint& q : p)
            contour.push_back(
                {static_cast<double>(q.X) / unitsX, static_cast<double>(q.Y) / unitsY});
        one.contours.push_back(std::move(contour));
    }
    region.inks.clear();
    if (!one.contours.empty()) region.inks.push_back(std::move(one));
    return region;
}

}  // namespace velund
