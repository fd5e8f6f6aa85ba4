// Words of a line and their grouping onto the sides of an outline, for the
// split-by-sides layout.
//
// Words: a line is cut at its spaces. Of the run of spaces between two words
// the first half (rounded down) stays with the word before, one space is
// dropped and the rest goes to the word after; spaces at the start of a line
// give an empty word. The last word keeps whatever follows it.
//
// Grouping (bestsplit): the words, in order, are cut into consecutive groups
// of at least one word, one group per side in the order of the side list.
// With S sides and W words there are S groups when S <= W, else W groups of
// one word each (the remaining sides stay empty). A grouping's score is
//   sum over its groups j of | total / (len_1 + ... + len_G) - g_j / len_j |
// (total: all words' length; g_j: group j's length; len_j: side j's length),
// summed in group order; the winner is the first grouping, in the order of
// increasing end of the first group, then of the second and so on, with the
// smallest score.
//
// bestsplit finds exactly that winner without trying every grouping: the
// deviation from the average density is a sum of one term per group, so a
// forward pass finds the smallest score reachable at every (groups, words)
// state, a backward pass the largest running score from which each state can
// still finish at that minimum (floating-point addition is monotone, so these
// bounds are exact), and a forward walk then takes the earliest feasible end
// for each group. Time O(S * (W - S + 1)^2), memory O(S * W).
// bestsplitReference enumerates every grouping as stated; it serves the tests.
//
// Side lengths must be positive and finite (the layout leaves out sides of no
// length); word lengths finite.
#pragma once

#include <span>
#include <vector>

#include "edgetext/glyph.h"

namespace velund {

// Glyphs [begin, end) of a line, 0-based; an empty word has begin == end.
struct WordRange {
    int begin = 0;
    int end = 0;
    friend bool operator==(const WordRange&, const WordRange&) = default;
};

std::vector<WordRange> cutWords(std::span<const TGlyphRecord> glyphs);

struct WordGrouping {
    // groupEnds[j]: the number of words in groups 1..j + 1; the last is W.
    std::vector<int> groupEnds;
    double score = -1;
    friend bool operator==(const WordGrouping&, const WordGrouping&) = default;
};

// Empty when there are no words or no sides.
WordGrouping bestsplit(std::span<const double> wordLengths, std::span<const double> sideLengths);
WordGrouping bestsplitReference(std::span<const double> wordLengths,
                                std::span<const double> sideLengths);

}  // namespace velund
