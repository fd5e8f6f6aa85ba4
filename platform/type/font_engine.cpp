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
    if (target.empty() || text.empty()) return;
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return;
    const TextPlacement p = placementOf(l, f, x, y);

    const Color stored = target.store(color);
    long long pen = 0;
    for (char32_t ch : text) {
        const GlyphRef g = impl_->resolver.glyph(font, mapCharacter(font, f.charset, ch));
        FontFace& face = *g.face;
        const bool synthBold = f.bold && !face.bold();
        const bool synthItalic = f.italic && !face.italic();
        double adv = 0;
        const double ox = p.baseX + pen * p.c, oy = p.baseY - pen * p.s;
        if (!face.activateSize(l.em26)) {
            // nothing drawn, no advance
        } else if (outOfReach(target, ox, oy, glyphReach(face, l)) &&
                   (adv = static_cast<double>(face.hintedAdvance(g.index))) != 0) {
            // None of its ink can reach the target: only its advance counts
            // (the advance of a load that succeeds; a zero advance may be a
            // failed load, so such a glyph takes the ordinary way).
            if (synthBold) adv += static_cast<double>(l.bold26);
        } else if (FT_Load_Glyph(face.ft(), g.index, kGlyphLoadFlags) == 0) {
            FT_GlyphSlot slot = face.ft()->glyph;
            adv = static_cast<double>(slot->metrics.horiAdvance);
            if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
                if (synthBold) FT_Outline_EmboldenXY(&slot->outline, l.bold26, 0);
                FT_Outline_Transform(&slot->outline, synthItalic ? &p.slanted : &p.upright);
                impl_->raster.fillOutline(slot->outline, ox, oy, target, stored);
            }
            if (synthBold) adv += static_cast<double>(l.bold26);
        }
        pen += wholePixels(adv, l.scaleX);
    }
    forEachBar(f, font.primary->metrics(), l, p, pen,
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
    if (text.empty()) return path;
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return path;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return path;
    const TextPlacement p = placementOf(l, f, x, y);

    static const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    long long pen = 0;
    for (char32_t ch : text) {
        const GlyphRef g = impl_->resolver.glyph(font, mapCharacter(font, f.charset, ch));
        FontFace& face = *g.face;
        const bool synthBold = f.bold && !face.bold();
        const bool synthItalic = f.italic && !face.italic();
        double adv = 0;
        if (face.activateSize(l.em26)) {
            // The glyph draw() scan-converts: the same load, advance and
            // outline.
            adv = static_cast<double>(face.hintedAdvance(g.index));
            if (FT_Load_Glyph(face.ft(), g.index, kGlyphLoadFlags) == 0) {
                FT_GlyphSlot slot = face.ft()->glyph;
                if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
                    if (synthBold) FT_Outline_EmboldenXY(&slot->outline, l.bold26, 0);
                    FT_Outline_Transform(&slot->outline, synthItalic ? &p.slanted : &p.upright);
                    OutlineTarget t{&path, p.baseX + pen * p.c, p.baseY - pen * p.s};
                    FT_Outline_Decompose(&slot->outline, &funcs, &t);
                    path.close();
                }
            }
            if (synthBold) adv += static_cast<double>(l.bold26);
        }
        pen += wholePixels(adv, l.scaleX);
    }
    forEachBar(f, font.primary->metrics(), l, p, pen,
               [&](const FrameRect& r) { path.addPolygon(std::span<const Vec2>(barCorners(r))); });
    return path;
}

}  // namespace velund
