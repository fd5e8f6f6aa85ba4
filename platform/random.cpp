#include "platform/random.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace velund {

namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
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
    const auto seedValue = static_cast<std::uint64_t>(ticks);
    seed(seedValue);
    return seedValue;
}

std::uint64_t RandomGenerator::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int RandomGenerator::Random(int n) {
    if (n < 1) throw std::invalid_argument("Random: the range " + std::to_string(n) + " is empty");
    const auto range = static_cast<std::uint32_t>(n);
    // Lemire: the high half of a 32 x 32-bit product is uniform over 0..n-1
    // once the low halves below 2^32 mod n are rejected.
    std::uint64_t m = (next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = (0U - range) % range;
        while (low < threshold) {
            m = (next() >> 32) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

}  // namespace velund
