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

// Loads every glyph of the cluster as draw() and outline() place it (hinted
// at the em, emboldened and slanted where the face lacks the style, turned)
// and calls placed(outline, x, y) with its origin in the target's pixel
// plane; returns the cluster's width as forEachClusterGlyph does. With a
// `target`, glyphs whose ink cannot reach it are not loaded.
template <class Placed>
long long forEachPlacedGlyph(FontFace& face, const GlyphCluster& c, const LogFont& f,
                             const Layout& l, const TextPlacement& p, const Bitmap* target,
                             Placed&& placed) {
    const bool synthBold = f.bold && !face.bold();
    const bool synthItalic = f.italic && !face.italic();
    const double reach = target != nullptr ? glyphReach(face, l) : HUGE_VAL;
    return forEachClusterGlyph(
        face, c, l, synthBold, [&](const ShapedGlyph& g, double along, double up) {
            const double ox = p.baseX + along * p.c - up * p.s;
            const double oy = p.baseY - along * p.s - up * p.c;
            if (target != nullptr && outOfReach(*target, ox, oy, reach)) return;
            if (!face.activateSize(l.em26) ||
                FT_Load_Glyph(face.ft(), g.index, kGlyphLoadFlags) != 0)
                return;
            FT_GlyphSlot slot = face.ft()->glyph;
            if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
            if (synthBold) FT_Outline_EmboldenXY(&slot->outline, l.bold26, 0);
            FT_Outline_Transform(&slot->outline, synthItalic ? &p.slanted : &p.upright);
            placed(slot->outline, ox, oy);
        });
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
    if (target.empty() || cluster.glyphs.empty()) return;
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return;
    FontFace* face = impl_->faces.open(cluster.faceFile, cluster.faceIndex);
    if (face == nullptr) return;
    const TextPlacement p = placementOf(l, f, x, y);
    const Color stored = target.store(color);
    const long long width = forEachPlacedGlyph(
        *face, cluster, f, l, p, &target, [&](FT_Outline& o, double ox, double oy) {
            impl_->raster.fillOutline(o, ox, oy, target, stored);
        });
    forEachBar(f, font.primary->metrics(), l, p, width,
               [&](const FrameRect& bar) { fillFrameRect(target, bar, stored); });
}

Path FontEngine::outline(const LogFont& f, double x, double y, const GlyphCluster& cluster) {
    Path path;
    if (cluster.glyphs.empty()) return path;
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return path;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return path;
    FontFace* face = impl_->faces.open(cluster.faceFile, cluster.faceIndex);
    if (face == nullptr) return path;
    const TextPlacement p = placementOf(l, f, x, y);
    static const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    const long long width = forEachPlacedGlyph(*face, cluster, f, l, p, nullptr,
                                               [&](FT_Outline& o, double ox, double oy) {
                                                   OutlineTarget t{&path, ox, oy};
                                                   FT_Outline_Decompose(&o, &funcs, &t);
                                                   path.close();
                                               });
    forEachBar(f, font.primary->metrics(), l, p, width,
               [&](const FrameRect& r) { path.addPolygon(std::span<const Vec2>(barCorners(r))); });
    return path;
}

}  // namespace velund
