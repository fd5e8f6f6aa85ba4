/*
 * Prepares a line for bidirectional display with FriBidi. bidiLevels resolves an embedding level
 * for each character. joinsFollowing uses those levels to decide which Arabic letters connect to
 * their visual neighbour, and visualOrder turns the levels into display order. Characters reach
 * the library only through scalar.
 */
#include "platform/text/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <climits>

namespace velund {

namespace {

FriBidiChar scalar(char32_t ch) {
    // Surrogates and values beyond U+10FFFF become U+FFFD, the replacement character, so the
    // library sees only valid code points.
    return ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF) ? 0xFFFD : ch;
}

}  // namespace

bool mayReorder(char32_t ch) {
    if (ch < 0x0590) return false;  // Latin, Greek, Cyrillic, Armenian and the controls
    const FriBidiCharType t = fribidi_get_bidi_type(scalar(ch));
    return FRIBIDI_IS_RTL(t) || FRIBIDI_IS_ARABIC(t) || FRIBIDI_IS_EXPLICIT(t) ||
           FRIBIDI_IS_ISOLATE(t);
}

bool isBidiControl(char32_t ch) {
    // The marks U+200E, U+200F and U+061C, the embeddings and overrides U+202A..U+202E, and the
    // isolates U+2066..U+2069.
    return ch == 0x200E || ch == 0x200F || ch == 0x061C || (ch >= 0x202A && ch <= 0x202E) ||
           (ch >= 0x2066 && ch <= 0x2069);
}

std::vector<std::uint8_t> bidiLevels(std::u32string_view line) {
    // All zeros means left-to-right in logical order, which is the answer for empty, oversized or
    // failed input.
    std::vector<std::uint8_t> levels(line.size(), 0);
    // FriBidi counts in int; a line beyond that (never typed) keeps its order.
    if (line.empty() || line.size() > static_cast<std::size_t>(INT_MAX / 2)) return levels;
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> text(line.size());
    std::transform(line.begin(), line.end(), text.begin(), scalar);
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> resolved(line.size());
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
    // FRIBIDI_PAR_ON lets the first strong character decide the paragraph direction; the library
    // writes the result back into direction.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                            resolved.data()) == 0)
        return levels;  // out of memory: logical order
    // Rule L1 for the end of the line; nothing is reordered here.
    if (fribidi_reorder_line(0, types.data(), n, 0, direction, resolved.data(), nullptr, nullptr) ==
        0)
        return levels;
    std::transform(resolved.begin(), resolved.end(), levels.begin(),
                   [](FriBidiLevel l) { return static_cast<std::uint8_t>(std::max(0, int{l})); });
    return levels;
}

std::vector<bool> joinsFollowing(std::u32string_view line, std::span<const std::uint8_t> levels) {
    std::vector<bool> joins(line.size(), false);
    if (line.empty() || line.size() != levels.size() ||
        line.size() > static_cast<std::size_t>(INT_MAX / 2))
        return joins;
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> text(line.size());
    std::transform(line.begin(), line.end(), text.begin(), scalar);
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiJoiningType> joining(line.size());
    // A copy, because fribidi_join_arabic takes writable levels.
    std::vector<FriBidiLevel> resolved(levels.begin(), levels.end());
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_joining_types(text.data(), n, joining.data());
    // The joining types seed the properties that fribidi_join_arabic rewrites into joining
    // decisions.
    std::vector<FriBidiArabicProp> props(joining.begin(), joining.end());
    fribidi_join_arabic(types.data(), n, resolved.data(), props.data());
    bool previous = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (FRIBIDI_IS_JOIN_SKIPPED(props[i])) {
            // Skipped characters, such as combining marks, take the answer of the letter before
            // them.
            joins[i] = previous;
            continue;
        }
        // Sides are visual: the next letter lies to the left in a
        // right-to-left run.
        previous = isRightToLeftLevel(levels[i]) ? FRIBIDI_JOINS_LEFT(props[i]) != 0
                                                 : FRIBIDI_JOINS_RIGHT(props[i]) != 0;
        joins[i] = previous;
    }
    return joins;
}

std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels) {
    std::vector<std::size_t> order(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (levels.empty()) return order;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t l : levels)
        if (isRightToLeftLevel(l)) lowestOdd = std::min(lowestOdd, l);
    // 255 means there is no odd level, so an all left-to-right line keeps its order.
    if (lowestOdd == 255) return order;
    // From the highest level down to the lowest odd one, every maximal
    // sequence of items at that level or above is reversed.
    for (int level = highest; level >= lowestOdd; --level) {
        std::size_t i = 0;
        while (i < order.size()) {
            // Levels are looked up through order because earlier passes have already moved items.
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && levels[order[j]] >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace velund
