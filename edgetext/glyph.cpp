/*
 * Turns a glyph record and a placement into a rotated, cell-fitted drawing call, and measures
 * glyphs for the layout. Fonts are measured at a fixed 1000 points and scaled by ratios to
 * millimetres or pixels. Before a glyph of a new font name is drawn or passed, a calibration
 * renders a digit at escapements -1 and 0 and records how far the ink moves between them. putchar
 * then lifts every character by that fraction of its cell height. Calibrations and
 * single-character ink reaches are cached on the painter.
 */
#include "edgetext/glyph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/draw/raster_surface.h"
#include "platform/text/charset.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// getcharl, cellOf and baselineOffsetMm use only ratios of sizes measured at this height, scaled
// to the glyph's own size.
constexpr double kMeasuringPoints = 1000;
constexpr double kCalibrationPoints = 30;

// Clamping to half the int range lets the sum of two clamped values, as in putchar's corner, still
// fit an int.
int clampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN / 2, INT32_MAX / 2));
}

// Characters of the seal are never drawn at exactly 0, 90, 180 or 270 degrees.
int offTheAxes(int escapement) {
    // Escapements are in tenths of a degree, so multiples of 900 are the axes. Each is moved down
    // one tenth: 900 becomes 899, 0 becomes -1, -900 becomes -901.
    return escapement % 900 == 0 ? escapement - 1 : escapement;
}

}  // namespace

int glyphEscapement(double angle, bool reversed) {
    if (reversed) angle += std::numbers::pi;
    // Radians become tenths of a degree, rounded half to even. For example, pi/4 gives 450, or
    // 2250 when reversed, and pi/2 gives 900, which is moved off the axis to 899.
    return offTheAxes(clampToInt(roundHalfEven(angle * 1800 / std::numbers::pi)));
}

std::string glyphFontName(const std::string& name) {
    // The limit counts code points, not UTF-8 bytes, so the cut never splits a character.
    const std::u32string wide = utf8ToUtf32(name);
    if (wide.size() <= kGlyphFontNameMax) return name;
    return utf32ToUtf8(std::u32string_view(wide).substr(0, kGlyphFontNameMax));
}

LogFont GlyphPainter::measuringFont(const std::string& name, int charset, bool bold, bool italic,
                                    bool underline, bool strikeOut) const {
    LogFont f;
    f.faceName = name;
    f.height = pointsToHeight(kMeasuringPoints);
    f.charset = charset;
    f.bold = bold;
    f.italic = italic;
    f.strikeOut = strikeOut;
    f.underline = underline;
    return f;
}

GlyphPainter::Ink GlyphPainter::inkOf(const TGlyphRecord& glyph) {
    // The one-character view points into glyph.ch, so the Ink is valid only while the record
    // lives.
    if (glyph.cluster) return {{}, &*glyph.cluster};
    return {std::u32string_view(&glyph.ch, 1), nullptr};
}

TextExtent GlyphPainter::measure(const LogFont& font, const Ink& ink) {
    return ink.cluster != nullptr ? engine_.measure(font, *ink.cluster)
                                  : engine_.measure(font, ink.text);
}

double GlyphPainter::getcharl(const TGlyphRecord& glyph, int /*sidePx*/, int widthPct,
                              int /*heightPct*/) {
    const LogFont f = measuringFont(glyph.fontName, glyph.charset, glyph.bold, glyph.italic,
                                    glyph.underline, glyph.strikeOut);
    const TextExtent e = measure(f, inkOf(glyph));
    // An unmeasurable height gives 0. Otherwise the advance is width over height at 1000 points,
    // times the size and width percentage, e.g. 600 by 1000 at 5 mm and 80% gives 2.4 mm; sidePx
    // and heightPct do not enter.
    if (e.height <= 0) return 0;
    return static_cast<double>(e.width) * glyph.sizeMm / e.height * widthPct / 100.0;
}

bool GlyphPainter::fitToCell(LogFont& f, const Ink& ink, const Cell& cell) {
    f.width = 0;
    f.height = cell.h0;
    // A cell of no height or width has no ink (a zero height would mean the
    // default size to the font engine).
    if (cell.h0 <= 0 || cell.h <= 0 || cell.w <= 0) return false;

    // A requested width field can draw a different width, so it is calibrated. w0 is the natural
    // width at H0, w1 is what is drawn when w0 is asked for, and the field becomes cell.w*w0/w1.
    // For example, cell.w 40, w0 50 and w1 100 give 20.
    const int w0 = measure(f, ink).width;  // natural width at height H0
    f.width = w0;
    int w1 = measure(f, ink).width;  // width drawn with the field set to w0
    // A zero measured width is taken as 1 so the division below never divides by zero.
    if (w1 == 0) w1 = 1;
    // The width was fitted at the natural height H0; the final height is the percentage-scaled h.
    f.height = cell.h;
    f.width = clampToInt(divTrunc(static_cast<long long>(cell.w) * w0, w1));
    return f.width != 0;  // 0 would mean the natural width
}

void GlyphPainter::rottext(DrawingSurface& target, const LogFont& measuring, Vec2 at,
                           int escapement, const Ink& ink, const Cell& cell, Color color) {
    const double x = at.x, y = at.y;
    LogFont f = measuring;
    f.escapement = escapement;
    if (!fitToCell(f, ink, cell)) return;
    // A shaped cluster is drawn at the exact fractional point, a single character at the truncated
    // integer point.
    if (ink.cluster != nullptr)
        target.cluster(engine_, f, x, y, *ink.cluster, color);
    else
        target.text(engine_, f, static_cast<int>(x), static_cast<int>(y), ink.text, color);
}

void GlyphPainter::getshift(const TGlyphRecord& glyph) {
    // Counted on every call, cache hits included.
    ++calibrations_;
    LogFont f;
    f.faceName = glyph.fontName;
    f.height = pointsToHeight(kCalibrationPoints);
    f.charset = glyph.charset;
    // The shift is cached by the engine's font identity and charset for the life of this painter.
    const auto key = std::make_pair(engine_.identity(f), f.charset);
    if (const auto known = shifts_.find(key); known != shifts_.end()) {
        render_.baselineShift = known->second;
        return;
    }
    const std::u32string_view zero = U"0";
    const int th = engine_.measure(f, zero).height;
    // A font that measures no height gets a shift of 0, and that is cached too.
    if (th <= 0) {
        render_.baselineShift = 0;
        shifts_.emplace(key, 0.0);
        return;
    }
    const Cell cell{th, th, th};
    Bitmap scratch(th, th, PixelFormat::Rgb32, kWhite);
    RasterSurface scratchSurface(scratch);

    // Draws a 0 with its cell's corner at the origin and returns the first black row in the middle
    // column, or th when none is black.
    auto firstBlackRow = [&](int escapement) {
        scratch.fill(kWhite);
        rottext(scratchSurface, f, {0, 0}, escapement, Ink{zero}, cell, kBlack);
        const int column = th / 2;
        for (int y = 0; y < th; ++y) {
            if (scratch.pixel(column, y) == kBlack) return y;
        }
        return th;
    };
    // The shift is the row difference between escapement -1, which putchar uses in place of 0, and
    // exactly 0, taken as a fraction of th. For example, rows 4 and 6 with th 40 give 0.05.
    const int d1 = firstBlackRow(-1);
    const int d2 = firstBlackRow(0);
    render_.baselineShift = static_cast<double>(std::abs(d1 - d2)) / th;
    shifts_.emplace(key, render_.baselineShift);
}

void GlyphPainter::calibrateFor(const TGlyphRecord& glyph) {
    // Calibration runs only when the font name differs from the one last recorded in the render
    // state; a change of charset alone does not trigger it.
    if (render_.measuredFontName != glyph.fontName) {
        getshift(glyph);
        render_.measuredFontName = glyph.fontName;
    }
}

void GlyphPainter::pass(const TGlyphRecord& glyph) {
    // Runs the calibration a drawn glyph would get, without drawing.
    calibrateFor(glyph);
}

double GlyphPainter::baselineOffsetMm(const TGlyphRecord& glyph, int anchor, bool reversed,
                                      int heightPct) {
    const FontMetrics m = engine_.metrics(
        measuringFont(glyph.fontName, glyph.charset, glyph.bold, glyph.italic, false, false));
    // Returns the offset from anchor to baseline in mm, positive when the baseline lies above the
    // anchor. A 4 mm size with ascent 800 of cell 1000 gives 0.8 at bottom centre, -1.2 at centre
    // and -3.2 at top.
    if (m.cellHeight <= 0) return 0;
    const double h = glyph.sizeMm * heightPct / 100;
    const double ascent = h * m.ascent / m.cellHeight;  // cell top to baseline
    // A reversed glyph is turned half a circle, so its top and bottom anchors swap, as in putchar.
    if (reversed && anchor == kAnchorBottomCentre) {
        anchor = kAnchorTopCentre;
    } else if (reversed && anchor == kAnchorTopCentre) {
        anchor = kAnchorBottomCentre;
    }
    switch (anchor) {
        case kAnchorBottomCentre:
            return h - ascent;
        case kAnchorCentre:
            return h / 2 - ascent;
        default:
            return -ascent;  // the anchor on the cell's top
    }
}

void GlyphPainter::putchar(const TGlyphRecord& glyph, const Placement& at, Bitmap& target) {
    RasterSurface surface(target);
    putchar(glyph, at, surface);
}

// p is pixels per design millimetre times the glyph's millimetres. A side of 800 px over a 40 mm
// design with a 4 mm glyph gives p 80, so h0 is 80.
GlyphPainter::Cell GlyphPainter::cellOf(const TGlyphRecord& glyph, const Placement& at,
                                        const TextExtent& natural) const {
    // Pixel size of the cell.
    const long double p = static_cast<long double>(at.sidePx) / design_.sizeMm * glyph.sizeMm;
    // Sizes beyond int range (absurd sizes only) are clamped before the
    // percentage products, which could otherwise overflow.
    const long long h0 = clampToInt(roundHalfEven(static_cast<double>(p)));
    // W0 keeps the natural aspect at that height: 600 by 1000 gives 48 px, and a width of 50% then
    // makes w 24.
    const long long w0 =
        clampToInt(roundHalfEven(static_cast<double>(natural.width * p / natural.height)));
    Cell cell;
    cell.h0 = clampToInt(h0);
    cell.w = clampToInt(divTrunc(w0 * at.widthPct, 100));
    cell.h = clampToInt(divTrunc(h0 * at.heightPct, 100));
    return cell;
}

double GlyphPainter::inkReachPx(const TGlyphRecord& glyph, const Placement& at) {
    const LogFont measuring = measuringFont(glyph.fontName, glyph.charset, glyph.bold, glyph.italic,
                                            glyph.underline, glyph.strikeOut);
    ReachKey key;
    // Only single characters are cached; a cluster is measured on every call.
    if (!glyph.cluster) {
        key = {engine_.identity(measuring),
               glyph.charset,
               glyph.ch,
               (glyph.bold ? 1 : 0) | (glyph.italic ? 2 : 0) | (glyph.underline ? 4 : 0) |
                   (glyph.strikeOut ? 8 : 0),
               glyph.sizeMm,
               at.widthPct,
               at.heightPct,
               at.sidePx};
        if (const auto known = reaches_.find(key); known != reaches_.end()) return known->second;
    }
    double reach = 0;
    const Ink ink = inkOf(glyph);
    const TextExtent natural = measure(measuring, ink);
    if (natural.height > 0 && design_.sizeMm != 0) {
        const Cell cell = cellOf(glyph, at, natural);
        LogFont f = measuring;
        // The engine's ink reach is widened by twice H, one W and 6 pixels, per the bound below.
        // The reach stays 0 when nothing can be measured or fitted.
        if (fitToCell(f, ink, cell)) {
            // The cell's reference corner lies within H + W / 2 of the
            // anchor, the baseline lift within H, each rounded or moved by
            // less than a pixel either way.
            reach = (ink.cluster != nullptr ? engine_.inkReach(f, *ink.cluster)
                                            : engine_.inkReach(f, ink.text)) +
                    2.0 * cell.h + cell.w + 6;
        }
    }
    if (!glyph.cluster) reaches_.emplace(key, reach);
    return reach;
}

void GlyphPainter::putchar(const TGlyphRecord& glyph, const Placement& at, DrawingSurface& target) {
    calibrateFor(glyph);
    Color color = glyph.color;
    // A colour of 0 or the ink alias takes the design's ink colour.
    if (color == 0 || color == kInkColorAlias) color = design_.inkColor;

    double angle = at.angle;
    int anchor = at.anchor;
    // Reversal turns the glyph half a circle and swaps the top and bottom anchors.
    if (at.reversed) {
        angle += std::numbers::pi;
        if (anchor == kAnchorBottomCentre) {
            anchor = kAnchorTopCentre;
        } else if (anchor == kAnchorTopCentre) {
            anchor = kAnchorBottomCentre;
        }
    }

    const LogFont measuring = measuringFont(glyph.fontName, glyph.charset, glyph.bold, glyph.italic,
                                            glyph.underline, glyph.strikeOut);
    const Ink ink = inkOf(glyph);
    const TextExtent natural = measure(measuring, ink);
    if (natural.height <= 0 || design_.sizeMm == 0) return;
    const Cell cell = cellOf(glyph, at, natural);
    const double H = cell.h, W = cell.w;

    // From the anchor to the top-left corner of the cell: each coordinate
    // rounded for a character, exact for a shaped cluster.
    double u = 0, v = 0;  // dx = round(u), dy = -round(v)
    // u and v are in y-up coordinates, hence the negated dy. At angle 0, bottom centre, H 80 and W
    // 24, u is -12 and v is 80, so the corner lies 12 px left of and 80 px above the anchor.
    switch (anchor) {
        case kAnchorBottomCentre:
            u = std::cos(angle + std::numbers::pi / 2) * H - std::cos(angle) * W / 2;
            v = std::sin(angle + std::numbers::pi / 2) * H - std::sin(angle) * W / 2;
            break;
        case kAnchorTopCentre:
            u = -(std::cos(angle) * W / 2);
            v = -(std::sin(angle) * W / 2);
            break;
        case kAnchorCentre:
            u = std::cos(angle + std::numbers::pi / 2) * H / 2 - std::cos(angle) * W / 2;
            v = std::sin(angle + std::numbers::pi / 2) * H / 2 - std::sin(angle) * W / 2;
            break;
        default:
            break;  // the anchor is the top-left corner
    }
    const long long dx = roundHalfEven(u);
    const long long dy = -roundHalfEven(v);
    // Inverse text is drawn white whatever its own colour.
    if (at.inverse) color = kWhite;

    // The calibrated baseline shift lifts the glyph along its upward normal by that fraction of
    // the cell height.
    const double liftX = std::cos(angle + std::numbers::pi / 2) * H * render_.baselineShift;
    const double liftY = std::sin(angle + std::numbers::pi / 2) * H * render_.baselineShift;
    // Built from the unreversed at.angle, since glyphEscapement adds the half turn itself.
    const int escapement = glyphEscapement(at.angle, at.reversed);
    if (ink.cluster != nullptr) {
        rottext(target, measuring, {at.x + at.subX + u + liftX, at.y + at.subY - v - liftY},
                escapement, ink, cell, color);
        return;
    }
    // For a character, the lift and offsets are rounded to whole pixels and the corner is clamped
    // to int.
    const long long shiftX = roundHalfEven(liftX);
    const long long shiftY = roundHalfEven(liftY);
    const Vec2 corner{static_cast<double>(clampToInt(at.x + dx + shiftX)),
                      static_cast<double>(clampToInt(at.y + dy - shiftY))};
    rottext(target, measuring, corner, escapement, ink, cell, color);
}

}  // namespace velund
