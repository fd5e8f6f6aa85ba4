// A picture of few colours as rows of runs of palette entries, learned in one
// pass over its pixels: what the PNG writer packs at the smallest bit depth.
//
// An entry is a pixel's colour with its alpha in the top byte. The palette
// lists the distinct entries in order of first appearance (row by row, left
// to right); a run is a stretch of one row in one entry. A seal picture is
// long runs of paper and ink, so its runs are few and are found by comparing
// whole blocks of pixels with the colour before them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/pixels/bitmap.h"

namespace velund {

// A pixel's colour (0x00BBGGRR) with its alpha in the top byte.
using PaletteEntry = std::uint32_t;

inline PaletteEntry paletteEntryOf(Color c, std::uint8_t alpha) {
    return (c & 0xFFFFFF) | (static_cast<PaletteEntry>(alpha) << 24);
}

// The distinct entries of a picture, up to 256, in order of first
// appearance; a small open-addressing table numbers them.
class PaletteTable {
  public:
    static constexpr std::size_t kMaxEntries = 256;

    // The entry's number, adding it when new; nullopt once a 257th entry
    // turns up.
    std::optional<std::uint8_t> add(PaletteEntry e) {
        std::size_t slot = hash(e);
        while (used_[slot]) {
            if (keys_[slot] == e) return numbers_[slot];
            slot = (slot + 1) & kMask;
        }
        if (entries_.size() == kMaxEntries) return std::nullopt;
        used_[slot] = true;
        keys_[slot] = e;
        numbers_[slot] = static_cast<std::uint8_t>(entries_.size());
        entries_.push_back(e);
        return numbers_[slot];
    }
    // The number of an entry already added.
    std::uint8_t numberOf(PaletteEntry e) const {
        std::size_t slot = hash(e);
        while (keys_[slot] != e || !used_[slot])
            slot = (slot + 1) & kMask;
        return numbers_[slot];
    }
    const std::vector<PaletteEntry>& entries() const { return entries_; }

  private:
    static constexpr std::size_t kSlots = 1024, kMask = kSlots - 1;
    static std::size_t hash(PaletteEntry e) { return (e * 2654435761u) >> 22; }
    std::vector<PaletteEntry> entries_;
    bool used_[kSlots] = {};
    PaletteEntry keys_[kSlots] = {};
    std::uint8_t numbers_[kSlots] = {};
};

class PaletteRuns {
  public:
    enum class Outcome {
        Runs,            // the picture as runs
        TooManyColours,  // more than 256 entries
        TooManyRuns      // runs so short that the picture is cheaper pixel by pixel
    };

    // Learns the palette and the runs of `bitmap` (not empty), with one
    // opacity per pixel from `alpha` (empty: all opaque). Stops early when the
    // picture has more than 256 entries, or more runs than one a row plus one
    // in every `pixelsPerRun` pixels.
    static PaletteRuns scan(const Bitmap& bitmap, std::span<const std::uint8_t> alpha,
                            std::size_t pixelsPerRun = 8);

    Outcome outcome() const { return outcome_; }
    // The entries in order of first appearance (all of them when the outcome
    // is Runs).
    const std::vector<PaletteEntry>& entries() const { return palette_.entries(); }

    // Packs row y at `depth` bits a pixel (1, 2, 4 or 8), leftmost pixel in
    // the high bits, the unused low bits of a last part byte 0. Each pixel is
    // written as `indexOf[its entry's number]`. `row` holds the packed row's
    // (width * depth + 7) / 8 bytes. Only for the outcome Runs.
    void pack(int y, int depth, std::span<const std::uint8_t> indexOf, std::uint8_t* row) const;

  private:
    Outcome outcome_ = Outcome::Runs;
    int width_ = 0;
    PaletteTable palette_;
    // Run k of the picture ends (exclusive) at ends_[k] in its row, in the
    // entry numbered numbers_[k]; the runs of row y are [rowFirst_[y],
    // rowFirst_[y + 1]).
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint8_t> numbers_;
    std::vector<std::size_t> rowFirst_;
};

}  // namespace velund
