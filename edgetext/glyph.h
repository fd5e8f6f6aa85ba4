// Single characters of the seal: measured with `getcharl`, drawn with
// `putchar` at any angle, width and height percentage, in their own font,
// style, charset and colour, straight onto the target without anti-aliasing.
// A glyph record can also stand for a shaped cluster (a letter with its
// marks, a ligature, a joined Arabic letter, an Indic syllable: see
// glyph_units.h); it is measured and drawn the same way, as one piece, its
// glyphs turned together about the same reference point.
//
// The measuring font is set to 1000 points once and only its name, style and
// charset change from character to character; measuring at that size makes
// the width-to-height ratios precise. Two corrections keep a rotated glyph
// where it belongs:
//  1. width: `rottext` measures the character at its natural width, then
//     with that width in the average-width field, and scales the field by the
//     ratio observed, so the character comes out W pixels wide;
//  2. baseline: `getshift` compares the top of "0" drawn at -0.1 degrees and
//     at 0 degrees, once per change of font name between consecutive
//     characters (render.measuredFontName), and `putchar` lifts every
//     character by that fraction of its height. A painter remembers what
//     each calibration found for the face and charset the name resolved
//     to, so names met again, or names that resolve alike (the fonts that
//     are not installed), are answered without drawing.
//
// Angles are radians in screen orientation: the baseline runs along
// (cos a, -sin a) and the cell's downward direction is (sin a, cos a).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "model/render_state.h"
#include "model/seal_design.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"
#include "platform/pixels/path.h"
#include "platform/type/font_engine.h"

namespace velund {

// One character of a text line with its attributes.
struct TGlyphRecord {
    std::string fontName;  // at most kGlyphFontNameMax characters
    std::uint8_t charset = 1;
    char32_t ch = U' ';  // as the text stores it (a Windows-1251 character or any Unicode one)
    bool underline = false;
    bool strikeOut = false;
    bool bold = false;
    bool italic = false;
    double sizeMm = 0;  // nominal height: points x millimetres per point
    Color color = 0;    // 0 = ink colour
    // A shaped cluster: drawn from these glyphs instead of `ch`, which is then
    // the first character the cluster stands for. Empty for a character drawn
    // on its own.
    std::optional<GlyphCluster> cluster;
    // The glyph touches the one before it in its line (cursive joining, a
    // headline): the layouts put no spacing between the two.
    bool joinedToPrevious = false;

    friend bool operator==(const TGlyphRecord&, const TGlyphRecord&) = default;
};

inline constexpr std::size_t kGlyphFontNameMax = 40;

// Cuts a font name to the length a glyph record holds (whole UTF-8 characters).
std::string glyphFontName(const std::string& name);

// Anchor of putchar: which point of the character cell lies at (x, y).
enum GlyphAnchor : int { kAnchorBottomCentre = 0, kAnchorTopCentre = 1, kAnchorCentre = 2 };

// The colour value that, like 0, stands for the ink colour in glyphs.
inline constexpr Color kInkColorAlias = 0x80000000u;

// The escapement, in tenths of a degree, that putchar draws a character with
// at `angle` (radians): turned half a circle when `reversed`, rounded, and
// moved off the axes (0, 900, 1800, ... become one tenth less).
int glyphEscapement(double angle, bool reversed);

class GlyphPainter {
  public:
    GlyphPainter(const TSealDesign& design, TRenderState& render,
                 FontEngine& engine = FontEngine::instance())
        : design_(design), render_(render), engine_(engine) {}

    FontEngine& engine() const { return engine_; }

    // Advance of the character in millimetres at the given width percentage.
    // sidePx and heightPct do not change the advance.
    double getcharl(const TGlyphRecord& glyph, int sidePx, int widthPct, int heightPct);

    struct Placement {
        int anchor = kAnchorBottomCentre;
        double angle = 0;  // radians
        int widthPct = 100;
        int heightPct = 100;
        int x = 0, y = 0;  // pixels
        // Where the anchor lies exactly: (x + subX, y + subY). A shaped
        // cluster is drawn there, a character at (x, y).
        double subX = 0, subY = 0;
        bool reversed = false;  // lower-row character: turned half a circle
        bool inverse = false;   // drawn white, on an ink band
        int sidePx = 0;
    };
    void putchar(const TGlyphRecord& glyph, const Placement& at, DrawingSurface& target);
    void putchar(const TGlyphRecord& glyph, const Placement& at, Bitmap& target);

    // How far the glyph's baseline lies from the anchor point putchar puts
    // it at, in millimetres along the glyph's upward direction (turned with
    // a reversed glyph); the baseline calibration left out.
    double baselineOffsetMm(const TGlyphRecord& glyph, int anchor, bool reversed, int heightPct);

    // A bound on how far from the anchor putchar puts ink for the glyph
    // drawn at `at`, in pixels, whatever its place, angle and anchor; 0 when
    // it draws nothing.
    double inkReachPx(const TGlyphRecord& glyph, const Placement& at);

    // A glyph the layout places but does not draw (nothing of it can reach
    // the target): the calibration that drawing it would run still runs, so
    // the glyphs after it are lifted as they would be.
    void pass(const TGlyphRecord& glyph);

    // How many baseline calibrations have run (for diagnostics and tests),
    // remembered ones included.
    int calibrationCount() const { return calibrations_; }

  private:
    struct Cell {
        int h0 = 0, h = 0, w = 0;
    };
    // What rottext draws: characters, or a shaped cluster.
    struct Ink {
        std::u32string_view text;
        const GlyphCluster* cluster = nullptr;
    };
    static Ink inkOf(const TGlyphRecord& glyph);
    Cell cellOf(const TGlyphRecord& glyph, const Placement& at, const TextExtent& natural) const;
    // Sets the height and width field rottext draws `ink` with in `cell`;
    // false when it draws nothing.
    bool fitToCell(LogFont& f, const Ink& ink, const Cell& cell);
    TextExtent measure(const LogFont& font, const Ink& ink);
    LogFont measuringFont(const std::string& name, int charset, bool bold, bool italic,
                          bool underline, bool strikeOut) const;
    void rottext(DrawingSurface& target, const LogFont& measuring, Vec2 at, int escapement,
                 const Ink& ink, const Cell& cell, Color color);
    void getshift(const TGlyphRecord& glyph);
    void calibrateFor(const TGlyphRecord& glyph);

    const TSealDesign& design_;
    TRenderState& render_;
    FontEngine& engine_;
    int calibrations_ = 0;
    // The shift found per resolved face (FontEngine::identity) and charset.
    std::map<std::pair<const void*, int>, double> shifts_;
    // inkReachPx of characters by face, charset, character, style, size,
    // width and height percentage and side.
    using ReachKey = std::tuple<const void*, int, char32_t, int, double, int, int, int>;
    std::map<ReachKey, double> reaches_;
};

}  // namespace velund
