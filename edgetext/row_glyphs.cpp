/*
 * Builds the glyph records an edge row lays out. edgeGlyph converts one rich character, replacing
 * the star separator with the row's star. lineUnits converts a span and passes it to glyphUnits
 * with the stars marked to stand alone. lineGlyphs reads one document line, cut to kMaxLineGlyphs
 * characters. documentRowLines and edgeRowCount count the rows the documents hold.
 */
#include "edgetext/row_glyphs.h"

#include <algorithm>

#include "edgetext/glyph_units.h"
#include "edgetext/stars.h"
#include "model/seal_design.h"

namespace velund {

TGlyphRecord placeholderGlyph() {
    TGlyphRecord g;
    g.fontName = "Arial";
    g.charset = kDefaultCharset;
    g.ch = U' ';
    g.sizeMm = kPlaceholderSizeMm;
    g.color = 0;
    return g;
}

TGlyphRecord edgeGlyph(const RichChar& c, int starKind, double mmPerPt) {
    TGlyphRecord g;
    const CharFormat& f = c.format;
    g.fontName = glyphFontName(f.fontName);
    g.ch = c.ch;
    g.charset = f.charset;
    // Only the font, character and charset are replaced; the size, style and colour still come
    // from the separator's own format.
    if (c.ch == kStarSeparator) {
        g.fontName = starOf(starKind).fontName;
        g.ch = starCharacter(starKind);
        g.charset = kDefaultCharset;
    }
    g.underline = f.underline;
    g.strikeOut = f.strikeOut;
    g.bold = f.bold;
    g.italic = f.italic;
    g.color = f.color;
    g.sizeMm = f.sizePt * mmPerPt;
    return g;
}

std::vector<TGlyphRecord> lineUnits(std::span<const RichChar> chars, int starKind, double mmPerPt,
                                    FontEngine& engine) {
    std::vector<TGlyphRecord> glyphs;
    std::vector<bool> alone;
    glyphs.reserve(chars.size());
    alone.reserve(chars.size());
    for (const RichChar& c : chars) {
        glyphs.push_back(edgeGlyph(c, starKind, mmPerPt));
        // alone runs parallel to glyphs and is true only for star separators, so a star is never
        // merged into a shaped cluster.
        alone.push_back(c.ch == kStarSeparator);
    }
    return glyphUnits(std::move(glyphs), alone, engine);
}

std::vector<TGlyphRecord> lineGlyphs(const RichTextDocument& doc, std::size_t line, int starKind,
                                     double mmPerPt, FontEngine& engine) {
    // A line past the document's row lines gives an empty vector rather than reading the document.
    if (line >= documentRowLines(doc)) return {};
    const std::vector<RichChar> chars = doc.line(line);
    const std::size_t n = std::min(chars.size(), static_cast<std::size_t>(kMaxLineGlyphs));
    return lineUnits(std::span<const RichChar>(chars.data(), n), starKind, mmPerPt, engine);
}

std::size_t documentRowLines(const RichTextDocument& doc) {
    if (doc.empty()) return 0;
    const std::size_t lines = doc.lineCount();
    // A document whose text ends in a line break counts one line fewer, so that break starts no
    // row.
    return doc.text().back() == U'\n' ? lines - 1 : lines;
}

int edgeRowCount(const TSealTexts& texts) {
    const std::size_t lines =
        std::max(documentRowLines(texts.upperRows), documentRowLines(texts.lowerRows));
    // Both documents empty still give one row; more lines than kRowCount are cut to kRowCount.
    return static_cast<int>(std::clamp<std::size_t>(lines, 1, kRowCount));
}

}  // namespace velund
