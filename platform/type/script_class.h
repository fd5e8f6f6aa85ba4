// Which characters need a shaper, from their Unicode properties (HarfBuzz's
// Unicode tables).
//
// The glyph engine draws a character on its own exactly as the one-character
// path always has; that is right for the letters of the alphabets whose
// glyphs never change with their neighbours (Latin, Greek, Cyrillic,
// Armenian, Georgian, the CJK and Hangul syllables, and a few more: the
// simple scripts). Everything else is complex: letters that join, reorder or
// combine (Arabic, Hebrew with its points, the Indic scripts, Thai ...), and
// scripts not listed, which HarfBuzz shapes as well as any engine could.
// Marks, joiners and variation selectors attach to the character before them
// and are shaped together with it in every script.
#pragma once

#include <cstdint>

namespace velund {

enum class ScriptClass {
    Neutral,  // Common or Inherited: digits, punctuation, spaces, symbols, marks
    Simple,
    Complex,
};

// The script of a character as an ISO 15924 tag packed as HarfBuzz packs it
// ('Arab', 'Cyrl' ...); Common ('Zyyy') for what is not a Unicode scalar value.
std::uint32_t scriptOf(char32_t ch);
ScriptClass scriptClassOf(std::uint32_t script);

// Combining marks (general categories Mn, Mc, Me), the zero-width joiner and
// non-joiner, and the variation selectors.
bool attachesToPrevious(char32_t ch);

// Scripts whose letters hang from a continuous headline (Devanagari, Bengali,
// Gurmukhi): neighbouring clusters of a word touch.
bool hasHeadline(std::uint32_t script);

}  // namespace velund
