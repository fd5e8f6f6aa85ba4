// Glyph records of the edge rows, read from the seal's upper and lower
// documents without touching them (their caret and selection stay as the
// user left them).
//
// Row r takes line r of each document. A document holds as many row lines as
// it has lines, except that a line break at its very end starts no further
// row; an empty document holds none. The rows laid are those of the longer
// document, at least one (an empty row then stands for both empty editors)
// and at most kRowCount: lines after the fiftieth have no row settings and are
// not laid. A line keeps its first kMaxLineGlyphs characters, which become the
// units the layout places (glyph_units.h: one per character, or shaped
// clusters in visual order).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "edgetext/glyph.h"
#include "model/seal_texts.h"
#include "platform/text/rich_text.h"

namespace velund {

inline constexpr int kMaxLineGlyphs = 999;

// The invisible glyph that stands in a row whose lines are both empty: a
// space of 0.00001 mm in "Arial", so the row takes its margins and almost no
// height.
inline constexpr double kPlaceholderSizeMm = 0.00001;
TGlyphRecord placeholderGlyph();

// One character of an edge line: its font name (cut to 40 characters),
// charset, style and colour, its size in points times `mmPerPt`. A star '*'
// becomes the star of `starKind` in its font and charset 1, keeping the
// size, style and colour of the '*'.
TGlyphRecord edgeGlyph(const RichChar& c, int starKind, double mmPerPt);

// The units of a line of characters (edgeGlyph for each, then glyphUnits,
// the stars standing alone).
std::vector<TGlyphRecord> lineUnits(std::span<const RichChar> chars, int starKind, double mmPerPt,
                                    FontEngine& engine);

// The units of line `line` (0-based) of a document, from at most
// kMaxLineGlyphs characters; empty for a line the document does not have.
std::vector<TGlyphRecord> lineGlyphs(const RichTextDocument& doc, std::size_t line, int starKind,
                                     double mmPerPt, FontEngine& engine = FontEngine::instance());

// Row lines a document holds (see above).
std::size_t documentRowLines(const RichTextDocument& doc);

// Rows the edge text lays: 1..kRowCount.
int edgeRowCount(const TSealTexts& texts);

}  // namespace velund
