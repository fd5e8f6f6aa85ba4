#include "platform/type/font_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/text/charset.h"
#include "platform/type/font_face_cache.h"
#include "platform/type/font_resolver.h"
#include "platform/type/glyph_raster.h"

namespace velund {

namespace {

constexpr double kDefaultEm = 16;
// Slant of synthesised italics: horizontal shift per unit of height.
constexpr double kItalicShear = 0.2;

int saturate(double v) {
    if (!(v == v)) return 0;  // NaN
    return static_cast<int>(std::clamp(std::round(v), double{INT_MIN}, double{INT_MAX}));
}

// The cell and scale of a LogFont on the face that sets its metrics.
struct Layout {
    double em = kDefaultEm;  // pixels
    int cell = 0;
    int ascent = 0;
    double scaleX = 1;
    FT_F26Dot6 em26 = 0;  // the em FreeType sizes, clamped to [1, kMaxEmPixels]
    bool hinted = true;   // em within kMaxEmPixels: advances come from the sized face
    bool drawable = true;
    FT_Pos bold26 = 0;  // widening of synthesised bold, 26.6 pixels
};

Layout layoutOf(const FaceMetrics& m, const LogFont& f) {
    const double units = m.winAscent + m.winDescent;
    const double upem = m.unitsPerEm;
    Layout l;
    if (f.height > 0) {
        l.cell = f.height;
        l.em = f.height * upem / units;
        l.ascent = saturate(static_cast<double>(f.height) * m.winAscent / units);
    } else {
        l.em = f.height < 0 ? -static_cast<double>(f.height) : kDefaultEm;
        l.cell = saturate(l.em * units / upem);
        l.ascent = saturate(l.em * m.winAscent / upem);
    }
    if (f.width != 0) {
        const double natural = m.avgCharWidth * l.em / upem;
        if (natural > 0) l.scaleX = std::abs(static_cast<double>(f.width)) / natural;
    }
    l.em26 = std::lround(std::clamp(l.em, 1.0, kMaxEmPixels) * 64);
    l.hinted = l.em <= kMaxEmPixels;
    l.drawable = l.hinted && l.em * l.scaleX <= kMaxEmPixels;
    l.bold26 = std::max<FT_Pos>(64, std::lround(l.em / 24) * 64);
    return l;
}

// Advance of one glyph in 26.6 pixels before the horizontal stretch.
double advance26(GlyphRef g, const Layout& l, bool synthBold) {
    double a = 0;
    if (l.hinted) {
        if (g.face->activateSize(l.em26)) a = static_cast<double>(g.face->hintedAdvance(g.index));
    } else {
        a = static_cast<double>(g.face->designAdvance(g.index)) * l.em * 64 /
            g.face->metrics().unitsPerEm;
    }
    return synthBold ? a + static_cast<double>(l.bold26) : a;
}

long long wholePixels(double advance26, double scaleX) {
    return std::llround(std::clamp(advance26 * scaleX / 64, -1e15, 1e15));
}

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

ResolvedFont& resolveFor(FontResolver& resolver, const LogFont& f) {
    return resolver.resolve(f.faceName, f.bold, f.italic, f.charset == kSymbolCharset);
}

}  // namespace

int pointsToHeight(double points) {
    return -saturate(points * 96.0 / 72.0);
}

struct FontEngine::Impl {
    FaceCache faces;
    FontResolver resolver{faces};
    MonoRasterizer raster{faces.library()};
};

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}
FontEngine::~FontEngine() = default;

FontEngine& FontEngine::instance() {
    static FontEngine engine;
    return engine;
}

char32_t FontEngine::drawnCodePoint(const LogFont& f, char32_t ch) {
    return mapCharacter(resolveFor(impl_->resolver, f), f.charset, ch);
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

namespace {

// Where draw() and outline() put a text: the turn, the outline transforms
// and the start of the baseline.
struct TextPlacement {
    double c = 1, s = 0;  // baseline (c, -s), downward (s, c) on the screen
    FT_Matrix upright{};
    FT_Matrix slanted{};
    double baseX = 0, baseY = 0;
};

TextPlacement placementOf(const Layout& l, const LogFont& f, int x, int y) {
    // Baseline direction u = (c, -s) and downward direction v = (s, c) on
    // the screen; quarter turns are exact so that upright text stays on the
    // pixel grid.
    TextPlacement p;
    const int tenths = static_cast<int>(f.escapement % 3600 + 3600) % 3600;
    switch (tenths) {
        case 0:
            break;
        case 900:
            p.c = 0, p.s = 1;
            break;
        case 1800:
            p.c = -1, p.s = 0;
            break;
        case 2700:
            p.c = 0, p.s = -1;
            break;
        default: {
            const double a = tenths * std::numbers::pi / 1800;
            p.c = std::cos(a);
            p.s = std::sin(a);
        }
    }
    const double c = p.c, s = p.s;
    // Outline transform (FreeType's y runs upward): stretch, slant for a
    // synthesised italic, then turn counter-clockwise.
    auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536)); };
    p.upright = FT_Matrix{fixed(c * l.scaleX), fixed(-s), fixed(s * l.scaleX), fixed(c)};
    p.slanted = FT_Matrix{fixed(c * l.scaleX), fixed(c * kItalicShear - s), fixed(s * l.scaleX),
                          fixed(s * kItalicShear + c)};
    // The baseline starts `ascent` below the reference point along v.
    p.baseX = x + l.ascent * s;
    p.baseY = y + l.ascent * c;
    return p;
}

// The underline and strike-out bars of a text `pen` pixels long.
template <class Bar>
void forEachBar(const LogFont& f, const FaceMetrics& m, const Layout& l, const TextPlacement& p,
                long long pen, Bar&& bar) {
    if (!f.underline && !f.strikeOut) return;
    const double k = l.em / m.unitsPerEm;
    FrameRect r{p.baseX, p.baseY, p.c, -p.s, p.s, p.c, 0, static_cast<double>(pen), 0, 0};
    if (pen < 0) std::swap(r.x0, r.x1);
    if (f.underline) {
        const long thick = std::max(1L, std::lround(m.underlineThickness * k));
        r.y0 = static_cast<double>(std::lround(-m.underlinePosition * k - thick / 2.0));
        r.y1 = r.y0 + static_cast<double>(thick);
        bar(r);
    }
    if (f.strikeOut) {
        const long thick = std::max(1L, std::lround(m.strikeoutSize * k));
        r.y0 = static_cast<double>(-std::lround(m.strikeoutPosition * k));
        r.y1 = r.y0 + static_cast<double>(thick);
        bar(r);
    }
}

// FreeType outline decomposition into a Path: 26.6 units, y upward, moved
// to an origin on the screen.
struct OutlineTarget {
    Path* path;
    double ox, oy;
    Vec2 at(const FT_Vector* v) const {
        return {ox + static_cast<double>(v->x) / 64, oy - static_cast<double>(v->y) / 64};
    }
};

int moveTo(const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->moveTo(t->at(to));
    return 0;
}
int lineTo(const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->lineTo(t->at(to));
    return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->quadTo(t->at(control), t->at(to));
    return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->cubicTo(t->at(c1), t->at(c2), t->at(to));
    return 0;
}

}  // namespace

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
        if (face.activateSize(l.em26) && FT_Load_Glyph(face.ft(), g.index, kGlyphLoadFlags) == 0) {
            FT_GlyphSlot slot = face.ft()->glyph;
            adv = static_cast<double>(slot->metrics.horiAdvance);
            if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
                if (synthBold) FT_Outline_EmboldenXY(&slot->outline, l.bold26, 0);
                FT_Outline_Transform(&slot->outline, synthItalic ? &p.slanted : &p.upright);
                impl_->raster.fillOutline(slot->outline, p.baseX + pen * p.c, p.baseY - pen * p.s,
                                          target, stored);
            }
            if (synthBold) adv += static_cast<double>(l.bold26);
        }
        pen += wholePixels(adv, l.scaleX);
    }
    forEachBar(f, font.primary->metrics(), l, p, pen,
               [&](const FrameRect& bar) { fillFrameRect(target, bar, stored); });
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
    forEachBar(f, font.primary->metrics(), l, p, pen, [&](const FrameRect& r) {
        auto at = [&](double a, double b) {
            return Vec2{r.originX + a * r.ux + b * r.vx, r.originY + a * r.uy + b * r.vy};
        };
        const Vec2 corners[4] = {at(r.x0, r.y0), at(r.x1, r.y0), at(r.x1, r.y1), at(r.x0, r.y1)};
        // Turned the way of the glyphs' outer contours, so that nonzero
        // filling adds the bar to the glyphs it crosses.
        path.addPolygon(std::span<const Vec2>(corners));
    });
    return path;
}

}  // namespace velund
