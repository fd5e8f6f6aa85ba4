// From the characters of one line to the units the layouts place, in the
// order they are placed (left to right as the line is seen).
//
// A line of Latin, Greek, Cyrillic (and the other simple scripts of
// platform/type/script_class.h) without right-to-left text or combining marks
// comes back exactly as it went in: one unit per character, drawn on its own.
// Otherwise:
//  1. the characters are looked at as they are drawn (their charset's reading,
//     FontEngine::drawnCodePoint); stars and characters of symbol fonts stand
//     alone and count as neutrals;
//  2. the Unicode Bidirectional Algorithm gives every character its level
//     (platform/text/bidi.h); the bidirectional controls are dropped;
//  3. characters that need a shaper — at a right-to-left level, of a complex
//     script, or a letter with combining marks — are cut into items of one
//     level, one script and one font name and style, and each item is shaped
//     (FontEngine::shape); a neutral character between two of one complex
//     script belongs to their item. Every cluster becomes one unit carrying
//     its glyphs, with the attributes (size, colour, underline ...) of its
//     first character. Letters of simple scripts with marks are shaped
//     without kerning or ligatures. All other characters stay one unit each;
//  4. units that touch (cursive joining, a headline) are marked
//     `joinedToPrevious` on the one to the right;
//  5. the units are put in visual order (rule L2): a right-to-left line runs
//     from its last character on the left to its first on the right, so laid
//     along the outline like any line it reads right to left over the top and
//     under the bottom.
#pragma once

#include <vector>

#include "edgetext/glyph.h"
#include "platform/type/font_engine.h"

namespace velund {

// `line`: one record per character in logical order; `alone[i]` keeps
// character i a unit of its own, never shaped (a star). Returns the units;
// the line as it is when the engine's shaping is off.
std::vector<TGlyphRecord> glyphUnits(std::vector<TGlyphRecord> line, const std::vector<bool>& alone,
                                     FontEngine& engine);

}  // namespace velund
