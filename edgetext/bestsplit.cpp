#include "edgetext/bestsplit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace velund {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

bool isSpace(const TGlyphRecord& g) {
    return g.ch == U' ';
}

// total / (len_1 + ... + len_G), both sums taken in order.
double averageDensity(std::span<const double> words, std::span<const double> sides, int groups) {
    double total = 0;
    for (double w : words)
        total += w;
    double sideSum = 0;
    for (int j = 0; j < groups; ++j)
        sideSum += sides[static_cast<std::size_t>(j)];
    return total / sideSum;
}

double term(double average, double group, double side) {
    return std::abs(average - group / side);
}

// The score of a grouping, summed in group order.
double scoreOf(std::span<const double> words, std::span<const double> sides,
               const std::vector<int>& ends) {
    const int groups = static_cast<int>(ends.size());
    const double average = averageDensity(words, sides, groups);
    double score = 0;
    int c = 0;
    for (int j = 0; j < groups; ++j) {
        double g = 0;
        for (int w = c; w < ends[static_cast<std::size_t>(j)]; ++w)
            g += words[static_cast<std::size_t>(w)];
        score += term(average, g, sides[static_cast<std::size_t>(j)]);
        c = ends[static_cast<std::size_t>(j)];
    }
    return score;
}

// Fewer words than sides: one word per side.
WordGrouping oneWordPerSide(std::span<const double> words, std::span<const double> sides) {
    WordGrouping g;
    for (int w = 1; w <= static_cast<int>(words.size()); ++w)
        g.groupEnds.push_back(w);
    g.score = scoreOf(words, sides, g.groupEnds);
    return g;
}

// The first grouping of the enumeration: every group but the last one word.
WordGrouping firstGrouping(std::span<const double> words, std::span<const double> sides) {
    WordGrouping g;
    const int S = static_cast<int>(sides.size());
    for (int j = 1; j < S; ++j)
        g.groupEnds.push_back(j);
    g.groupEnds.push_back(static_cast<int>(words.size()));
    g.score = scoreOf(words, sides, g.groupEnds);
    return g;
}

// The largest p >= 0 with fl(p + t) <= limit (t >= 0), or -inf when there is
// none. fl(p + t) grows with p, so the p that pass form a range from 0; its
// end is usually limit - t or next to it, otherwise it is found by bisecting
// the bit patterns, which non-negative doubles order as their values.
double largestStart(double t, double limit) {
    if (!(t <= limit)) return -kInf;
    auto fits = [&](double p) { return p + t <= limit; };
    const double guess = std::max(limit - t, 0.0);
    if (fits(guess) && !fits(std::nextafter(guess, kInf))) return guess;
    std::uint64_t fitting = 0;  // 0.0 fits since t <= limit
    std::uint64_t failing = std::bit_cast<std::uint64_t>(std::nextafter(limit, kInf));
    (fits(guess) ? fitting : failing) = std::bit_cast<std::uint64_t>(guess);
    while (failing - fitting > 1) {
        const std::uint64_t mid = fitting + (failing - fitting) / 2;
        (fits(std::bit_cast<double>(mid)) ? fitting : failing) = mid;
    }
    return std::bit_cast<double>(fitting);
}

}  // namespace

std::vector<WordRange> cutWords(std::span<const TGlyphRecord> glyphs) {
    // Indexes here are 1-based, glyph i being glyphs[i - 1].
    const int m = static_cast<int>(glyphs.size());
    auto space = [&](int i) { return isSpace(glyphs[static_cast<std::size_t>(i - 1)]); };
    std::vector<WordRange> words;
    int wordStart = 1;
    for (int i = 1; i <= m; ++i) {
        if (i != m && !(space(i) && !space(i + 1))) continue;
        int e;
        if (i == m) {
            e = m;
        } else {
            int g0 = i;
            while (g0 >= wordStart && space(g0))
                --g0;
            e = g0 >= wordStart ? g0 + (i - g0) / 2 : wordStart - 1;
        }
        words.push_back({wordStart - 1, e});
        wordStart = e + 2;
    }
    return words;
}

WordGrouping bestsplit(std::span<const double> words, std::span<const double> sides) {
    const int W = static_cast<int>(words.size());
    const int S = static_cast<int>(sides.size());
    if (W == 0 || S == 0) return {};
    if (S > W) return oneWordPerSide(words, sides);

    const double average = averageDensity(words, sides, S);
    const auto cols = static_cast<std::size_t>(W + 1);
    auto at = [cols](std::vector<double>& v, int j, int w) -> double& {
        return v[static_cast<std::size_t>(j) * cols + static_cast<std::size_t>(w)];
    };
    // Group j (1-based) holds words c..w-1: c runs over [j - 1, W - (S - j) - 1],
    // w over [c + 1, W - (S - j)].
    auto forEachGroup = [&](int j, const std::function<void(int c)>& visit) {
        for (int c = j - 1; c <= W - (S - j) - 1; ++c)
            visit(c);
    };

    // Forward: the smallest running score at every state.
    std::vector<double> least(static_cast<std::size_t>(S + 1) * cols, kInf);
    at(least, 0, 0) = 0;
    for (int j = 1; j <= S; ++j) {
        const double side = sides[static_cast<std::size_t>(j - 1)];
        forEachGroup(j, [&](int c) {
            const double p = at(least, j - 1, c);
            if (p == kInf) return;
            double g = 0;
            for (int w = c + 1; w <= W - (S - j); ++w) {
                g += words[static_cast<std::size_t>(w - 1)];
                const double v = p + term(average, g, side);
                if (v < at(least, j, w)) at(least, j, w) = v;
            }
        });
    }
    const double best = at(least, S, W);
    if (!std::isfinite(best)) return firstGrouping(words, sides);

    // Backward: the largest running score from which each state still ends at best.
    std::vector<double> limit(static_cast<std::size_t>(S + 1) * cols, -kInf);
    at(limit, S, W) = best;
    for (int j = S; j >= 1; --j) {
        const double side = sides[static_cast<std::size_t>(j - 1)];
        forEachGroup(j, [&](int c) {
            if (at(least, j - 1, c) == kInf) return;
            double g = 0, largest = -kInf;
            for (int w = c + 1; w <= W - (S - j); ++w) {
                g += words[static_cast<std::size_t>(w - 1)];
                const double next = at(limit, j, w);
                if (next == -kInf) continue;
                largest = std::max(largest, largestStart(term(average, g, side), next));
            }
            at(limit, j - 1, c) = largest;
        });
    }

    // Forward walk: the earliest end of each group from which best stays reachable.
    WordGrouping result;
    double p = 0;
    int c = 0;
    for (int j = 1; j <= S; ++j) {
        const double side = sides[static_cast<std::size_t>(j - 1)];
        double g = 0;
        int chosen = -1;
        for (int w = c + 1; w <= W - (S - j); ++w) {
            g += words[static_cast<std::size_t>(w - 1)];
            const double v = p + term(average, g, side);
            if (v <= at(limit, j, w)) {
                chosen = w;
                p = v;
                break;
            }
        }
        if (chosen < 0) return firstGrouping(words, sides);  // not reached with finite scores
        result.groupEnds.push_back(chosen);
        c = chosen;
    }
    result.score = p;
    return result;
}

WordGrouping bestsplitReference(std::span<const double> words, std::span<const double> sides) {
    const int W = static_cast<int>(words.size());
    const int S = static_cast<int>(sides.size());
    if (W == 0 || S == 0) return {};
    if (S > W) return oneWordPerSide(words, sides);

    WordGrouping best;
    std::vector<int> ends(static_cast<std::size_t>(S));
    // Group j's end runs from one past the previous end up to what leaves a
    // word for every later group; the last group ends at W.
    std::function<void(int, int)> enumerate = [&](int j, int from) {
        if (j == S - 1) {
            ends[static_cast<std::size_t>(j)] = W;
            const double s = scoreOf(words, sides, ends);
            if (best.score < 0 || s < best.score) {
                best.score = s;
                best.groupEnds = ends;
            }
            return;
        }
        for (int e = from; e <= W - (S - 1 - j); ++e) {
            ends[static_cast<std::size_t>(j)] = e;
            enumerate(j + 1, e + 1);
        }
    };
    enumerate(0, 1);
    return best;
}

}  // namespace velund
