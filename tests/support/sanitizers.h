// Whether this test program runs under AddressSanitizer. Its allocator keeps
// freed memory aside for a while, shadows every byte in use and checks every
// access, so the peak memory and processor time of a run say nothing there
// about what the program itself costs. The tests that bound them skip those
// bounds in such a build, through this one place; every other check they
// make still runs.
#pragma once

namespace velund::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// Why a bound on memory or time is not checked in such a build.
inline constexpr const char* kCostsUnmeasured =
    "AddressSanitizer: memory and processor time are the sanitizer's, not the program's";

}  // namespace velund::test
