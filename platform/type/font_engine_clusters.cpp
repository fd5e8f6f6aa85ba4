// The glyph engine's shaped clusters: shaping through TextShaper, and
// measuring, drawing and outlining a cluster like a one-character text.
#include "platform/type/engine_geometry.h"

namespace velund {

using namespace engine_detail;

namespace {

// Calls glyph(g, along, up) for every glyph of the cluster with its origin
// `along` pixels along the baseline from the cluster's start and `up` pixels
// above it, at the em and stretch of `l`; returns the cluster's width in
// whole pixels (its advance, and the widening of synthesised bold for every
// glyph that advances, rounded once).
template <class Glyph>
long long forEachClusterGlyph(const FontFace& face, const GlyphCluster& c, const Layout& l,
                              bool synthBold, Glyph&& glyph) {
    const double k = l.em / face.metrics().unitsPerEm;  // pixels per font unit
    const double boldStep = static_cast<double>(l.bold26) / 64 * l.scaleX;
    double pen = 0;   // font units
    double bold = 0;  // pixels
    long long widened = 0;
    for (const ShapedGlyph& g : c.glyphs) {
        glyph(g, (pen + g.offsetX) * k * l.scaleX + bold, g.offsetY * k);
        pen += g.advance;
        if (synthBold && g.advance != 0) {
            bold += boldStep;
            ++widened;
        }
    }
    return wholePixels(pen * k * 64 + static_cast<double>(widened * l.bold26), l.scaleX);
}

// Loads every glyph of the cluster as draw() and outline() place it
// (placedOutline) and calls placed(outline, x, y) with its origin in the
// target's pixel plane; returns the cluster's width as forEachClusterGlyph
// does. With a `target`, glyphs whose ink cannot reach it are not loaded.
template <class Placed>
long long forEachPlacedGlyph(FontFace& face, const GlyphCluster& c, const LogFont& f,
                             const Layout& l, const TextPlacement& p, const Bitmap* target,
                             Placed&& placed) {
    const double reach = target != nullptr ? glyphReach(face, l) : HUGE_VAL;
    return forEachClusterGlyph(face, c, l, f.bold && !face.bold(),
                               [&](const ShapedGlyph& g, double along, double up) {
                                   const double ox = p.baseX + along * p.c - up * p.s;
                                   const double oy = p.baseY - along * p.s - up * p.c;
                                   if (target != nullptr && outOfReach(*target, ox, oy, reach))
                                       return;
                                   if (FT_Outline* outline = placedOutline(face, g.index, f, l, p))
                                       placed(*outline, ox, oy);
                               });
}

// The cluster's glyphs through placed(outline, x, y) (forEachPlacedGlyph)
// and its underline and strike-out through bar(rect), the reference point at
// (x, y); nothing for a font without a face or too large to draw, or a
// cluster whose face does not open.
template <class Placed, class Bar>
void placeCluster(FontResolver& resolver, FaceCache& faces, const LogFont& f, double x, double y,
                  const GlyphCluster& cluster, const Bitmap* target, Placed&& placed, Bar&& bar) {
    if (cluster.glyphs.empty()) return;
    ResolvedFont& font = resolveFor(resolver, f);
    if (font.primary == nullptr) return;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return;
    FontFace* face = faces.open(cluster.faceFile, cluster.faceIndex);
    if (face == nullptr) return;
    const TextPlacement p = placementOf(l, f, x, y);
    const long long width = forEachPlacedGlyph(*face, cluster, f, l, p, target, placed);
    forEachBar(f, font.primary->metrics(), l, p, width, bar);
}

}  // namespace

bool FontEngine::symbolic(const LogFont& f) {
    const ResolvedFont& font = resolveFor(impl_->resolver, f);
    return font.faceSymbol || font.table != SymbolFont::None;
}

std::vector<ShapedCluster> FontEngine::shape(const LogFont& f, std::u32string_view text,
                                             std::size_t begin, std::size_t end, bool rightToLeft,
                                             bool plain) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.faceSymbol || font.table != SymbolFont::None) return {};
    return impl_->shaper.shape(font, text, begin, end, rightToLeft, plain);
}

TextExtent FontEngine::measure(const LogFont& f, const GlyphCluster& cluster) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return {0, std::max(f.height, 0)};
    const Layout l = layoutOf(font.primary->metrics(), f);
    const FontFace* face = impl_->faces.open(cluster.faceFile, cluster.faceIndex);
    if (face == nullptr) return {0, l.cell};
    const long long width = forEachClusterGlyph(*face, cluster, l, f.bold && !face->bold(),
                                                [](const ShapedGlyph&, double, double) {});
    return {static_cast<int>(std::clamp<long long>(width, INT_MIN, INT_MAX)), l.cell};
}

double FontEngine::inkReach(const LogFont& f, const GlyphCluster& cluster) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr || cluster.glyphs.empty()) return 0;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return 0;
    const FontFace* face = impl_->faces.open(cluster.faceFile, cluster.faceIndex);
    if (face == nullptr) return 0;
    const double reach = glyphReach(*face, l);
    double farthest = 0;
    const long long width =
        forEachClusterGlyph(*face, cluster, l, f.bold && !face->bold(),
                            [&](const ShapedGlyph&, double along, double up) {
                                farthest = std::max(farthest, std::hypot(along, up) + reach);
                            });
    farthest = std::max(farthest, barReach(f, font.primary->metrics(), l, width));
    return std::abs(static_cast<double>(l.ascent)) + farthest;
}

void FontEngine::draw(Bitmap& target, const LogFont& f, double x, double y,
                      const GlyphCluster& cluster, Color color) {
    if (target.empty()) return;
    const Color stored = target.store(color);
    placeCluster(
        impl_->resolver, impl_->faces, f, x, y, cluster, &target,
        [&](FT_Outline& o, double ox, double oy) {
            impl_->raster.fillOutline(o, ox, oy, target, stored);
        },
        [&](const FrameRect& bar) { fillFrameRect(target, bar, stored); });
}

Path FontEngine::outline(const LogFont& f, double x, double y, const GlyphCluster& cluster) {
    Path path;
    placeCluster(
        impl_->resolver, impl_->faces, f, x, y, cluster, nullptr,
        [&](FT_Outline& o, double ox, double oy) { addGlyph(path, o, ox, oy); },
        [&](const FrameRect& bar) { addBar(path, bar); });
    return path;
}

}  // namespace velund
