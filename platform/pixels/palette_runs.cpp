#include "platform/pixels/palette_runs.h"

#include <algorithm>
#include <cstring>

namespace velund {

namespace {

// Pixels compared at once while a run goes on: a cache line of them.
constexpr int kBlock = 16;

// Runs a row of a seal picture has (paper, rings, letters): room for them is
// made before the scan.
constexpr std::size_t kExpectedRunsPerRow = 32;

// Four pixels side by side, compared in one step (GCC's and Clang's vector
// types, SIMD registers where the processor has them), read from wherever a
// pixel may lie.
using FourPixels = Color __attribute__((vector_size(16), aligned(alignof(Color)), may_alias));

using TwoWords = std::uint64_t __attribute__((vector_size(16)));

// True when the kBlock pixels from `px` all have the colour `c` (and, with
// an alpha plane, the opacity `a`).
template <bool WithAlpha>
bool sameBlock(const Color* px, const std::uint8_t* alpha, Color c, std::uint8_t a) {
    const auto* lanes = reinterpret_cast<const FourPixels*>(px);
    FourPixels differs = lanes[0] ^ c;
    for (int k = 1; k < kBlock / 4; ++k)
        differs |= lanes[k] ^ c;
    const auto halves = reinterpret_cast<TwoWords>(differs);
    if ((halves[0] | halves[1]) != 0) return false;
    if constexpr (WithAlpha) {
        std::uint64_t bytes[kBlock / 8];
        std::memcpy(bytes, alpha, sizeof bytes);
        const std::uint64_t repeated = a * 0x0101010101010101ull;
        std::uint64_t alphaDiffers = 0;
        for (const std::uint64_t b : bytes)
            alphaDiffers |= b ^ repeated;
        return alphaDiffers == 0;
    }
    return true;
}

// True when the four pixels from `px` all have the colour `c`.
bool sameFour(const Color* px, Color c) {
    const auto halves = reinterpret_cast<TwoWords>(*reinterpret_cast<const FourPixels*>(px) ^ c);
    return (halves[0] | halves[1]) == 0;
}

template <bool WithAlpha>
PaletteRuns::Outcome scanRows(const Bitmap& bitmap, const std::uint8_t* alpha, std::size_t maxRuns,
                              PaletteTable& palette, std::vector<std::uint32_t>& ends,
                              std::vector<std::uint8_t>& numbers,
                              std::vector<std::size_t>& rowFirst) {
    const int w = bitmap.width(), h = bitmap.height();
    // The last two entries looked up, a shortcut past the palette's table.
    PaletteEntry lastEntry = 0, beforeEntry = 0;
    std::uint8_t lastNumber = 0, beforeNumber = 0;
    bool haveLast = false, haveBefore = false;
    for (int y = 0; y < h; ++y) {
        rowFirst.push_back(ends.size());
        const Color* px = bitmap.row(y);
        const std::uint8_t* a =
            WithAlpha ? alpha + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) : nullptr;
        int x = 0;
        while (x < w) {
            const Color c = px[x];
            const std::uint8_t ca = WithAlpha ? a[x] : std::uint8_t{255};
            int end = x + 1;
            while (end + kBlock <= w &&
                   sameBlock<WithAlpha>(px + end, WithAlpha ? a + end : nullptr, c, ca))
                end += kBlock;
            if constexpr (!WithAlpha) {
                while (end + 4 <= w && sameFour(px + end, c))
                    end += 4;
            }
            while (end < w && px[end] == c && (!WithAlpha || a[end] == ca))
                ++end;
            const PaletteEntry e = paletteEntryOf(c, ca);
            if (!haveLast || e != lastEntry) {
                // Runs mostly take turns between two entries (paper and
                // ink): the one before the last is kept too.
                if (haveLast && haveBefore && e == beforeEntry) {
                    std::swap(lastEntry, beforeEntry);
                    std::swap(lastNumber, beforeNumber);
                } else {
                    const std::optional<std::uint8_t> n = palette.add(e);
                    if (!n) return PaletteRuns::Outcome::TooManyColours;
                    beforeEntry = lastEntry;
                    beforeNumber = lastNumber;
                    haveBefore = haveLast;
                    lastEntry = e;
                    lastNumber = *n;
                    haveLast = true;
                }
            }
            if (ends.size() == maxRuns) return PaletteRuns::Outcome::TooManyRuns;
            ends.push_back(static_cast<std::uint32_t>(end));
            numbers.push_back(lastNumber);
            x = end;
        }
    }
    rowFirst.push_back(ends.size());
    return PaletteRuns::Outcome::Runs;
}

template <int Depth>
void packRow(const std::uint32_t* ends, const std::uint8_t* numbers, std::size_t runs,
             std::span<const std::uint8_t> indexOf, std::uint8_t* row) {
    constexpr unsigned kPerByte = 8 / Depth;
    // The byte of kPerByte pixels of one index.
    constexpr unsigned kRepeat = 0xFFu / ((1u << Depth) - 1);
    unsigned acc = 0;     // the pixels of the byte being filled, in its low bits
    unsigned inAcc = 0;   // how many
    std::size_t out = 0;  // the byte being filled
    std::uint32_t x = 0;
    for (std::size_t k = 0; k < runs; ++k) {
        const unsigned index = indexOf[numbers[k]];
        std::uint32_t n = ends[k] - x;
        x = ends[k];
        // Complete the byte begun.
        while (inAcc != 0 && n != 0) {
            acc = (acc << Depth) | index;
            --n;
            if (++inAcc == kPerByte) {
                row[out++] = static_cast<std::uint8_t>(acc);
                acc = inAcc = 0;
            }
        }
        // Whole bytes of this index.
        const std::uint32_t whole = n / kPerByte;
        if (whole != 0) {
            std::memset(row + out, static_cast<int>(index * kRepeat), whole);
            out += whole;
            n -= whole * kPerByte;
        }
        // Begin the next byte.
        for (; n != 0; --n, ++inAcc)
            acc = (acc << Depth) | index;
    }
    if (inAcc != 0) row[out] = static_cast<std::uint8_t>(acc << (Depth * (kPerByte - inAcc)));
}

}  // namespace

PaletteRuns PaletteRuns::scan(const Bitmap& bitmap, std::span<const std::uint8_t> alpha,
                              std::size_t pixelsPerRun) {
    PaletteRuns runs;
    runs.width_ = bitmap.width();
    const std::size_t pixels =
        static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height());
    const std::size_t maxRuns =
        static_cast<std::size_t>(bitmap.height()) + pixels / std::max<std::size_t>(pixelsPerRun, 1);
    runs.rowFirst_.reserve(static_cast<std::size_t>(bitmap.height()) + 1);
    // Room for a seal's runs (a few dozen a row) from the start, so that the
    // lists are not copied as they grow.
    const std::size_t expected =
        std::min(maxRuns, static_cast<std::size_t>(bitmap.height()) * kExpectedRunsPerRow);
    runs.ends_.reserve(expected);
    runs.numbers_.reserve(expected);
    runs.outcome_ = alpha.empty() ? scanRows<false>(bitmap, nullptr, maxRuns, runs.palette_,
                                                    runs.ends_, runs.numbers_, runs.rowFirst_)
                                  : scanRows<true>(bitmap, alpha.data(), maxRuns, runs.palette_,
                                                   runs.ends_, runs.numbers_, runs.rowFirst_);
    if (runs.outcome_ != Outcome::Runs) {
        runs.ends_ = {};
        runs.numbers_ = {};
        runs.rowFirst_ = {};
    }
    return runs;
}

void PaletteRuns::pack(int y, int depth, std::span<const std::uint8_t> indexOf,
                       std::uint8_t* row) const {
    const std::size_t first = rowFirst_[static_cast<std::size_t>(y)];
    const std::size_t count = rowFirst_[static_cast<std::size_t>(y) + 1] - first;
    const std::uint32_t* ends = ends_.data() + first;
    const std::uint8_t* numbers = numbers_.data() + first;
    switch (depth) {
        case 1:
            return packRow<1>(ends, numbers, count, indexOf, row);
        case 2:
            return packRow<2>(ends, numbers, count, indexOf, row);
        case 4:
            return packRow<4>(ends, numbers, count, indexOf, row);
        default:
            return packRow<8>(ends, numbers, count, indexOf, row);
    }
}

}  // namespace velund
