// Internal to the glyph engine: the Windows font model's geometry that its
// text path (font_engine.cpp) and its cluster path (font_engine_clusters.cpp)
// share — the cell and stretch of a LogFont on a face, where the baseline
// starts and how outlines are turned, the underline and strike-out bars, the
// outline decomposition into paths — and the engine's private parts.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/pixels/path.h"
#include "platform/text/charset.h"
#include "platform/type/font_engine.h"
#include "platform/type/font_face_cache.h"
#include "platform/type/font_resolver.h"
#include "platform/type/glyph_raster.h"
#include "platform/type/text_shaper.h"

namespace velund {

struct FontEngine::Impl {
    FaceCache faces;
    FontResolver resolver{faces};
    MonoRasterizer raster{faces.library()};
    TextShaper shaper{resolver};
};

namespace engine_detail {

constexpr double kDefaultEm = 16;
// Slant of synthesised italics: horizontal shift per unit of height.
constexpr double kItalicShear = 0.2;

inline int saturate(double v) {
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

inline Layout layoutOf(const FaceMetrics& m, const LogFont& f) {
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
inline double advance26(GlyphRef g, const Layout& l, bool synthBold) {
    double a = 0;
    if (l.hinted) {
        if (g.face->activateSize(l.em26)) a = static_cast<double>(g.face->hintedAdvance(g.index));
    } else {
        a = static_cast<double>(g.face->designAdvance(g.index)) * l.em * 64 /
            g.face->metrics().unitsPerEm;
    }
    return synthBold ? a + static_cast<double>(l.bold26) : a;
}

// A bound on how far from its origin a glyph of `face` drawn at `l` puts ink,
// in pixels, whatever the turn: the face's box at the em, stretched, slanted
// and widened by synthesised bold, with a margin of a quarter em for hinting.
// Infinite when the face gives no box.
inline double glyphReach(const FontFace& face, const Layout& l) {
    const int reach = face.metrics().boxReach;
    if (reach <= 0) return HUGE_VAL;
    return reach * l.em / face.metrics().unitsPerEm * (l.scaleX + 1 + kItalicShear) +
           static_cast<double>(l.bold26) / 64 + l.em / 4 + 4;
}

// Whether nothing within `reach` of (x, y) lies on the target.
inline bool outOfReach(const Bitmap& target, double x, double y, double reach) {
    return x + reach < 0 || y + reach < 0 || x - reach > target.width() ||
           y - reach > target.height();
}

inline long long wholePixels(double advance26, double scaleX) {
    return std::llround(std::clamp(advance26 * scaleX / 64, -1e15, 1e15));
}

inline ResolvedFont& resolveFor(FontResolver& resolver, const LogFont& f) {
    return resolver.resolve(f.faceName, f.bold, f.italic, f.charset == kSymbolCharset);
}

// Where draw() and outline() put a text: the turn, the outline transforms
// and the start of the baseline.
struct TextPlacement {
    double c = 1, s = 0;  // baseline (c, -s), downward (s, c) on the screen
    FT_Matrix upright{};
    FT_Matrix slanted{};
    double baseX = 0, baseY = 0;
};

inline TextPlacement placementOf(const Layout& l, const LogFont& f, double x, double y) {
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

// Loads glyph `index` of `face` as draw() and outline() place it: hinted at
// the em, widened and slanted where the face lacks the style, stretched and
// turned. Null when the face cannot take the size, the glyph does not load,
// or it is no outline.
inline FT_Outline* placedOutline(FontFace& face, FT_UInt index, const LogFont& f, const Layout& l,
                                 const TextPlacement& p) {
    if (!face.activateSize(l.em26) || FT_Load_Glyph(face.ft(), index, kGlyphLoadFlags) != 0)
        return nullptr;
    FT_GlyphSlot slot = face.ft()->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    if (f.bold && !face.bold()) FT_Outline_EmboldenXY(&slot->outline, l.bold26, 0);
    FT_Outline_Transform(&slot->outline, f.italic && !face.italic() ? &p.slanted : &p.upright);
    return &slot->outline;
}

// The underline and strike-out bars of a text `pen` pixels long.
template <class Bar>
inline void forEachBar(const LogFont& f, const FaceMetrics& m, const Layout& l,
                       const TextPlacement& p, long long pen, Bar&& bar) {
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

// A bound on how far from the start of the baseline the bars of a text
// `pen` pixels long reach.
inline double barReach(const LogFont& f, const FaceMetrics& m, const Layout& l, long long pen) {
    if (!f.underline && !f.strikeOut) return 0;
    const double k = l.em / m.unitsPerEm;
    auto units = [](int v) { return std::abs(static_cast<double>(v)); };
    const double under = (units(m.underlinePosition) + units(m.underlineThickness)) * k;
    const double strike = (units(m.strikeoutPosition) + units(m.strikeoutSize)) * k;
    return std::abs(static_cast<double>(pen)) + std::max(under, strike) + 2;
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

inline int moveTo(const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->moveTo(t->at(to));
    return 0;
}
inline int lineTo(const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->lineTo(t->at(to));
    return 0;
}
inline int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->quadTo(t->at(control), t->at(to));
    return 0;
}
inline int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->cubicTo(t->at(c1), t->at(c2), t->at(to));
    return 0;
}

// A placed glyph's outline added to `path`, its origin at (ox, oy).
inline void addGlyph(Path& path, FT_Outline& outline, double ox, double oy) {
    static const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    OutlineTarget t{&path, ox, oy};
    FT_Outline_Decompose(&outline, &funcs, &t);
    path.close();
}

// A bar added to `path` as a contour turned the way of the glyphs' outer
// contours, so that nonzero filling adds the bar to the glyphs it crosses.
inline void addBar(Path& path, const FrameRect& r) {
    auto at = [&](double a, double b) {
        return Vec2{r.originX + a * r.ux + b * r.vx, r.originY + a * r.uy + b * r.vy};
    };
    const std::array<Vec2, 4> corners{at(r.x0, r.y0), at(r.x1, r.y0), at(r.x1, r.y1),
                                      at(r.x0, r.y1)};
    path.addPolygon(std::span<const Vec2>(corners));
}

}  // namespace engine_detail

}  // namespace velund
