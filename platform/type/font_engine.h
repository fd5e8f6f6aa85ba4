// The glyph engine: finds, measures and draws text the way the Windows font
// model does (LOGFONT heights, average-width field, escapement), on FreeType
// and fontconfig, without anti-aliasing.
//
// Use:
//   1. Fill a LogFont: face name, height, width field, escapement, style,
//      charset.
//   2. measure() gives the text's width and height in whole pixels.
//   3. draw() writes the ink of the text into a Bitmap, the reference point
//      (the top-left corner of the text cell) at (x, y), turned by the
//      escapement about that point.
//
// Sizes:
//   - height > 0: the whole cell height in pixels, the cell being the face's
//     winAscent + winDescent; the em is height * unitsPerEm / cell units.
//   - height < 0: an em of -height pixels; the cell height follows from it.
//   - height == 0: an em of 16 pixels.
//   - width != 0: glyphs are stretched horizontally by |width| / the natural
//     average character width (OS/2 xAvgCharWidth at that em).
//   Ems below one pixel are measured and drawn as one pixel; text whose em,
//   or stretched em, exceeds kMaxEmPixels is measured (from the unhinted
//   design advances) but not drawn.
//
// Characters: the text is Unicode. Under a symbol font (the names "Symbol",
// "Wingdings", "Webdings"; an installed face of the requested name with only
// a Microsoft Symbol character map; or charset 2) each character stands for
// its byte: its Windows-1251 byte,
// else the character itself when below 256, else the byte of U+F0xx. The
// byte goes through the face's own symbol map (as U+F000 + byte) when a real
// symbol face was found, otherwise through the Unicode table of the pi font
// ("Symbol"'s table for charset 2 under any other name). Under any other
// font a character with a Windows-1251 byte is drawn as that byte read in
// the charset's code page; other characters are drawn as themselves. C1
// control characters U+0080..U+009F stand for their byte. A character the
// face lacks is drawn from the face fontconfig prefers among those that have
// it, or as the face's missing-glyph box when none has it.
//
// Shaped text: shape() sets a run of characters in one direction with
// HarfBuzz (text_shaper.h) over the same faces; the clusters it returns are
// measured, drawn and outlined like a one-character text, their glyphs placed
// at HarfBuzz's positions (font units times em / unitsPerEm, stretched by the
// width field like advances) instead of at rounded advances, unhinted
// positions for hinted glyphs. A cluster's width is its advance rounded once.
//
// Not thread-safe: an engine and everything it caches belong to one thread.
// The shared instance() is the render thread's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/color.h"
#include "platform/pixels/path.h"
#include "platform/type/glyph_cluster.h"

namespace velund {

struct LogFont {
    std::string faceName;
    int height = 0;      // > 0 cell height, < 0 em height, pixels
    int width = 0;       // average character width field, 0 = natural
    int escapement = 0;  // tenths of a degree, counter-clockwise on the screen
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;  // Windows charset code; 1 = default
};

// The LogFont height of a font size in points on a 96-dpi canvas.
int pointsToHeight(double points);

struct TextExtent {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

// What a LogFont resolves to.
struct FontMetrics {
    std::string family;     // family of the face that sets the cell
    double emPixels = 0;    // em height, pixels
    int cellHeight = 0;     // ascent + descent
    int ascent = 0;         // cell top to baseline
    int descent = 0;        // baseline to cell bottom
    double widthScale = 1;  // horizontal stretch from the width field
};

// One cluster of a shaped run: the characters text[begin, end) it stands for.
struct ShapedCluster {
    std::size_t begin = 0, end = 0;
    GlyphCluster cluster;
    friend bool operator==(const ShapedCluster&, const ShapedCluster&) = default;
};

// The face and glyph a character is drawn with.
struct GlyphSource {
    std::string family;
    unsigned glyphIndex = 0;  // 0: the missing-glyph box
};

// Ems above this many pixels are not drawn.
inline constexpr double kMaxEmPixels = 20000;

class FontEngine {
  public:
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // The process-wide engine of the render thread.
    static FontEngine& instance();

    // Width: the sum of the stretched advances, each rounded to whole pixels
    // (as laid out unrotated). Height: the cell height.
    TextExtent measure(const LogFont& font, std::u32string_view text);

    // Writes `color`, as the bitmap stores it, into every pixel covered by
    // the ink of the text, its underline and its strike-out; no other pixel
    // is touched.
    void draw(Bitmap& target, const LogFont& font, int x, int y, std::u32string_view text,
              Color color);

    // The text's ink as outlines, in the pixel plane of draw() (pixel (x, y)
    // is the square [x, x + 1) × [y, y + 1), y downward), to be filled with
    // the nonzero rule: every glyph's outline exactly as draw() loads it
    // (hinted at the same em) and at the stretch, slant and turn draw()
    // uses, its origin where draw() puts it, and the underline and
    // strike-out bars. Empty where draw() draws nothing.
    Path outline(const LogFont& font, int x, int y, std::u32string_view text);

    // A bound on how far from the reference point draw() can put ink for
    // the text, in pixels, whatever the escapement: the faces' bounding
    // boxes along the pen's way, with a margin for hinting, and the bars.
    double inkReach(const LogFont& font, std::u32string_view text);
    double inkReach(const LogFont& font, const GlyphCluster& cluster);

    // The code point drawn for a character of the text (see above); U+F0xx
    // for a byte drawn through a real symbol face.
    // The same for a shaped cluster: the width of its advances, the cell
    // height of `font`; its glyphs drawn from the cluster's face at the em,
    // stretch, style and turn of `font`, with its underline and strike-out.
    TextExtent measure(const LogFont& font, const GlyphCluster& cluster);
    // The reference point may lie between pixels: joined clusters are placed
    // exactly.
    void draw(Bitmap& target, const LogFont& font, double x, double y, const GlyphCluster& cluster,
              Color color);
    Path outline(const LogFont& font, double x, double y, const GlyphCluster& cluster);

    // Shapes text[begin, end), characters as drawn (drawnCodePoint), set in
    // `font`'s name and style, all in one direction, the rest of `text` being
    // context; `plain` turns kerning and ligatures off. Clusters in logical
    // order covering the range, or none when the font has no face, the font
    // is a symbol font, or HarfBuzz fails.
    std::vector<ShapedCluster> shape(const LogFont& font, std::u32string_view text,
                                     std::size_t begin, std::size_t end, bool rightToLeft,
                                     bool plain);
    // Whether `font` reads bytes through a symbol font (see above); its text
    // is never shaped.
    bool symbolic(const LogFont& font);

    // Shaping on (the default): the text layouts shape what needs it. Off:
    // they lay every line one character at a time in logical order, as they
    // did before shaping existed (the tests compare the two).
    void setShaping(bool on) { shaping_ = on; }
    bool shaping() const { return shaping_; }

    char32_t drawnCodePoint(const LogFont& font, char32_t ch);
    // What `font`'s name, style and charset resolve to: two fonts of one
    // identity and one charset measure and draw every text alike at equal
    // sizes, widths, turns and decorations. Valid for the engine's life.
    const void* identity(const LogFont& font);
    GlyphSource glyphSource(const LogFont& font, char32_t ch);
    FontMetrics metrics(const LogFont& font);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool shaping_ = true;
};

}  // namespace velund
