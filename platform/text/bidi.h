// The order in which the characters of one line are seen: the Unicode
// Bidirectional Algorithm (UAX #9) through FriBidi.
//
// A line is one paragraph. Its direction is that of its first strong letter,
// left to right when it has none; a line of Cyrillic or Latin letters, digits
// and punctuation alone keeps its logical order.
//
// Use:
//  1. bidiLevels(line) gives each character its resolved embedding level
//     (rules P2 to I2, and L1: whitespace at the end of the line takes the
//     paragraph's level). Even levels run left to right, odd ones right to
//     left.
//  2. The caller groups characters of one level into the items it places
//     (single characters, shaped clusters).
//  3. visualOrder(the items' levels) gives the items from left to right
//     (rule L2). Mirrored brackets (rule L4) are the shaper's business.
//
// Characters that are not Unicode scalar values (surrogate halves, values past
// U+10FFFF) count as U+FFFD, a neutral.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velund {

// Whether a character can move others out of their logical order: a
// right-to-left letter (Hebrew, Arabic, Syriac, Thaana, N'Ko ...), an Arabic
// number, or an explicit embedding, override or isolate. A line without any
// keeps its logical order.
bool mayReorder(char32_t ch);

// The bidirectional formatting characters (LRM, RLM, ALM, the embeddings,
// overrides and isolates): they steer the order and have no ink.
bool isBidiControl(char32_t ch);

// Embedding level of every character of `line` (step 1 above).
std::vector<std::uint8_t> bidiLevels(std::u32string_view line);

// The indexes of items with these levels, in visual order from left to right.
std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels);

// Cursive joining (Arabic, Syriac, N'Ko, Mongolian ...; the joining rules R1
// to R7 of the Unicode standard): whether character i of `line`, at the
// levels bidiLevels gave, joins the next letter in logical order. A
// transparent character (a mark) repeats the answer of the letter before it.
std::vector<bool> joinsFollowing(std::u32string_view line, std::span<const std::uint8_t> levels);

inline bool isRightToLeftLevel(std::uint8_t level) {
    return (level & 1) != 0;
}

}  // namespace velund
