// RandomGenerator: the program's one source of pseudo-random numbers.
//
// The engine is xoshiro256** (Blackman and Vigna, 2018): 256 bits of state,
// period 2^256 - 1, fast and of good statistical quality. A 64-bit seed is
// spread over the state with SplitMix64, so every seed, 0 included, gives a
// valid state. `Random(n)` draws a uniformly distributed integer 0..n - 1 with
// Lemire's multiply-and-reject method on the top 32 bits of one output: no
// modulo bias, and for small n a rejection is very rare.
//
// The program seeds the generator from the clock once at start-up
// (`seedFromClock`); a fixed seed (`seed`) makes a run reproducible, which the
// tests and the command-line renderer use. The sequence for a given seed is
// part of this file's contract: keep it stable.
#pragma once

#include <cstdint>

namespace velund {

class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seedValue = 0) { seed(seedValue); }

    void seed(std::uint64_t seedValue);
    // Seeds from the system clock and returns the seed used, so that a run can
    // be repeated with `seed`.
    std::uint64_t seedFromClock();

    // A uniform integer 0..n - 1. Throws std::invalid_argument when n < 1.
    int Random(int n) {
        if (n < 1) throwEmptyRange(n);
        const auto range = static_cast<std::uint32_t>(n);
        // Lemire: the high half of a 32 x 32-bit product is uniform over
        // 0..n-1 once the low halves below 2^32 mod n are rejected.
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

    // The next raw 64-bit output of the engine.
    std::uint64_t next() {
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

  private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }
    [[noreturn]] static void throwEmptyRange(int n);

    std::uint64_t s_[4] = {};
};

}  // namespace velund
