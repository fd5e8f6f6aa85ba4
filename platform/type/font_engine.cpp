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

void FontEngine::draw(Bitmap& target, const LogFont& f, int x, int y, std::u32string_view text,
                      Color color) {
    if (target.empty() || text.empty()) return;
    ResolvedFont& font = resolveFor(impl_->resolver, f);
    if (font.primary == nullptr) return;
    const Layout l = layoutOf(font.primary->metrics(), f);
    if (!l.drawable) return;

    // Baseline direction u = (c, -s) and downward direction v = (s, c) on
    // the screen; quarter turns are exact so that upright text stays on the
    // pixel grid.
    const int tenths = static_cast<int>(f.escapement % 3600 + 3600) % 3600;
    double c = 1, s = 0;
    switch (tenths) {
        case 0:
            break;
        case 900:
            c = 0, s = 1;
            break;
        case 1800:
            c = -1, s = 0;
            break;
        case 2700:
            c = 0, s = -1;
            break;
        default: {
            const double a = tenths * std::numbers::pi / 1800;
            c = std::cos(a);
            s = std::sin(a);
        }
    }
    // Outline transform (FreeType's y runs upward): stretch, slant for a
    // synthesised italic, then turn counter-clockwise.
    auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536)); };
    const FT_Matrix upright{fixed(c * l.scaleX), fixed(-s), fixed(s * l.scaleX), fixed(c)};
    const FT_Matrix slanted{fixed(c * l.scaleX), fixed(c * kItalicShear - s), fixed(s * l.scaleX),
                            fixed(s * kItalicShear + c)};

    // The baseline starts `ascent` below the reference point along v.
    const double baseX = x + l.ascent * s;
    const double baseY = y + l.ascent * c;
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
                FT_Outline_Transform(&slot->outline, synthItalic ? &slanted : &upright);
                impl_->raster.fillOutline(slot->outline, baseX + pen * c, baseY - pen * s, target,
                                          stored);
            }
            if (synthBold) adv += static_cast<double>(l.bold26);
        }
        pen += wholePixels(adv, l.scaleX);
    }

    if (!f.underline && !f.strikeOut) return;
    const FaceMetrics& m = font.primary->metrics();
    const double k = l.em / m.unitsPerEm;
    FrameRect bar{baseX, baseY, c, -s, s, c, 0, static_cast<double>(pen), 0, 0};
    if (pen < 0) std::swap(bar.x0, bar.x1);
    if (f.underline) {
        const long thick = std::max(1L, std::lround(m.underlineThickness * k));
        bar.y0 = static_cast<double>(std::lround(-m.underlinePosition * k - thick / 2.0));
        bar.y1 = bar.y0 + static_cast<double>(thick);
        fillFrameRect(target, bar, stored);
    }
    if (f.strikeOut) {
        const long thick = std::max(1L, std::lround(m.strikeoutSize * k));
        bar.y0 = static_cast<double>(-std::lround(m.strikeoutPosition * k));
        bar.y1 = bar.y0 + static_cast<double>(thick);
        fillFrameRect(target, bar, stored);
    }
}

}  // namespace velund
