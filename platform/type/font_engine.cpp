#include "platform/type/font_engine.h"

#include <optional>

#include "platform/type/engine_geometry.h"

namespace velund {

using namespace engine_detail;

namespace {

std::optional<std::uint8_t> symbolByteOf(char32_t ch) {
    if (auto b = systemByteOf(ch)) return b;
    if (ch < 0x100) return static_cast<std::uint8_t>(ch);
    if (ch >= 0xF000 && ch <= 0xF0FF) return static_cast<std::uint8_t>(ch - 0xF000);
    return std::nullopt;
}

char32_t mapCharacter(const ResolvedFont& font, int charset, char32_t ch) {
    if (font.faceSymbol) {
        const auto b = symbolByteOf(ch);
        return b ? 0xF000 + *b : ch;
    }
    if (font.table != SymbolFont::None) {
        if (const auto b = symbolByteOf(ch)) {
            if (const auto u = symbolToUnicode(font.table, *b)) return *u;
        }
        return ch;
    }
    std::optional<std::uint8_t> byte;
    if (ch >= 0x80 && ch < 0xA0)
        byte = static_cast<std::uint8_t>(ch);
    else
        byte = systemByteOf(ch);
    if (byte) {
        if (const auto decoded = decodeByte(*byte, charset)) return *decoded;
    }
    return ch;
}

// Walks the text as draw() and outline() set it: each character's glyph
// from the face that has it, its origin `pen` whole pixels along the
// baseline, the pen then moved by the glyph's advance as measure() takes it
// (hinted, widened for a synthesised bold, stretched, rounded to whole
// pixels). Calls placed(outline, x, y) for every glyph that loads as an
// outline, its origin in the target's pixel plane; with a `target`, a glyph
// none of whose ink can reach it is not loaded. A face that cannot take the
// size draws nothing and does not advance. Returns the pen's travel.
template <class Placed>
long long forEachPlacedGlyph(FontResolver& resolver, ResolvedFont& font, const LogFont& f,
                             const Layout& l, const TextPlacement& p, std::u32string_view text,
                             const Bitmap* target, Placed&& placed) {
    long long pen = 0;
    for (char32_t ch : text) {
        const GlyphRef g = resolver.glyph(font, mapCharacter(font, f.charset, ch));
        FontFace& face = *g.face;
        if (!face.activateSize(l.em26)) continue;
        const double ox = p.baseX + pen * p.c, oy = p.baseY - pen * p.s;
        pen += wholePixels(advance26(g, l, f.bold && !face.bold()), l.scaleX);
        if (target != nullptr && outOfReach(*target, ox, oy, glyphReach(face, l))) continue;
        if (FT_Outline* outline = placedOutline(face, g.index, f, l, p)) placed(*outline, ox, oy);
    }
    return pen;
}

// The text's glyphs through placed(outline, x, y) (forEachPlacedGlyph) and
// its underline and strike-out through bar(rect), the reference point at
// (x, y); nothing for a font without a face or too large to draw.
template <class Placed, class Bar>
void placeText(FontResolver& resolver, const LogFont& f, int x, int y, std::u32string_view text,
               const Bitmap* target, Placed&& placed, Bar&& bar) {
    if (text.empty()) return;
    ResolvedFont& font = resolveFor(resolver, f);
    if (font.primary == nullptr) return;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return;
    const TextPlacement p = placementOf(l, f, x, y);
    const long long pen = forEachPlacedGlyph(resolver, font, f, l, p, text, target, placed);
    forEachBar(f, font.primary->metrics(), l, p, pen, bar);
}

}  // namespace

int pointsToHeight(double points) {
    return -saturate(points * 96.0 / 72.0);
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}
FontEngine::~FontEngine() = default;

FontEngine& FontEngine::instance() {
    static FontEngine engine;
    return engine;
}

char32_t FontEngine::drawnCodePoint(const LogFont& f, char32_t ch) {
    return mapCharacter(resolveFor(impl_->resolver, f), f.charset, ch);
}

const void* FontEngine::identity(const LogFont& f) {
    return &resolveFor(impl_->resolver, f);
}

GlyphSource FontEngine::glyphSource(const LogFont& f, char32_t ch) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    const GlyphRef g = impl_->resolver.glyph(font, mapCharacter(font, f.charset, ch));
    if (g.face == nullptr) return {};
    return {g.face->family(), g.index};
}

FontMetrics FontEngine::metrics(const LogFont& f) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return {};
    const Layout l = layoutOf(font.primary->metrics(), f);
    return {font.primary->family(), l.em, l.cell, l.ascent, l.cell - l.ascent, l.scaleX};
}

TextExtent FontEngine::measure(const LogFont& f, std::u32string_view text) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return {0, std::max(f.height, 0)};
    const Layout l = layoutOf(font.primary->metrics(), f);
    long long width = 0;
    for (char32_t ch : text) {
        const GlyphRef g = impl_->resolver.glyph(font, mapCharacter(font, f.charset, ch));
        width += wholePixels(advance26(g, l, f.bold && !g.face->bold()), l.scaleX);
        width = std::clamp<long long>(width, INT_MIN, INT_MAX);
    }
    return {static_cast<int>(width), l.cell};
}

void FontEngine::draw(Bitmap& target, const LogFont& f, int x, int y, std::u32string_view text,
                      Color color) {
    if (target.empty()) return;
    const Color stored = target.store(color);
    placeText(
        impl_->resolver, f, x, y, text, &target,
        [&](FT_Outline& o, double ox, double oy) {
            impl_->raster.fillOutline(o, ox, oy, target, stored);
        },
        [&](const FrameRect& bar) { fillFrameRect(target, bar, stored); });
}

double FontEngine::inkReach(const LogFont& f, std::u32string_view text) {
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr || text.empty()) return 0;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return 0;
    // The baseline starts `ascent` from the reference point; each glyph's
    // origin lies `pen` along it.
    double farthest = 0;
    long long pen = 0;
    for (char32_t ch : text) {
        const GlyphRef g = impl_->resolver.glyph(font, mapCharacter(font, f.charset, ch));
        const double from = std::abs(static_cast<double>(pen));
        farthest = std::max(farthest, from + glyphReach(*g.face, l));
        pen += wholePixels(advance26(g, l, f.bold && !g.face->bold()), l.scaleX);
        pen = std::clamp<long long>(pen, INT_MIN, INT_MAX);
    }
    farthest = std::max(farthest, barReach(f, font.primary->metrics(), l, pen));
    return std::abs(static_cast<double>(l.ascent)) + farthest;
}

Path FontEngine::outline(const LogFont& f, int x, int y, std::u32string_view text) {
    Path path;
    placeText(
        impl_->resolver, f, x, y, text, nullptr,
        [&](FT_Outline& o, double ox, double oy) { addGlyph(path, o, ox, oy); },
        [&](const FrameRect& bar) { addBar(path, bar); });
    return path;
}

}  // namespace velund
