/*
 * Builds the xoshiro256** state by passing one 64-bit seed through SplitMix64 once for each state
 * word.
 */
#include "platform/system/random.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace velund {

namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
    // Each call adds the fixed increment to the caller's x before mixing, so the next call yields
    // the next word.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::seed(std::uint64_t seedValue) {
    std::uint64_t x = seedValue;
    for (std::uint64_t& word : s_)
        word = splitMix64(x);
}

std::uint64_t RandomGenerator::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    // The nanosecond count is returned unchanged, so passing it to seed later rebuilds the same
    // state.
    const auto seedValue = static_cast<std::uint64_t>(ticks);
    seed(seedValue);
    return seedValue;
}

void RandomGenerator::throwEmptyRange(int n) {
    throw std::invalid_argument("Random: the range " + std::to_string(n) + " is empty");
}

}  // namespace velund
