#include "platform/pixels/pixel_allocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace velund::pixel_memory {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this size on a buffer is worth huge pages.
constexpr std::size_t kLarge = std::size_t{2} << 20;

std::size_t roundedUp(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* allocate(std::size_t bytes) {
    if (bytes < kLarge) {
        void* p = std::malloc(bytes ? bytes : 1);
        if (!p) throw std::bad_alloc();
        return p;
    }
    void* p = std::aligned_alloc(kHugePage, roundedUp(bytes));
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, roundedUp(bytes), MADV_HUGEPAGE);  // a hint: failure changes nothing
#endif
    return p;
}

void release(void* p, std::size_t) noexcept {
    std::free(p);
}

}  // namespace velund::pixel_memory
