/*
 * Checks that growHeapAhead leaves at least the requested amount of free space at the top of the
 * malloc heap, reported as keepcost. That whole span just below the program break must already be
 * resident. The heap must still serve and free blocks of many sizes afterwards, and a second call
 * must keep the free top at least as large.
 */
#include "platform/system/heap_ahead.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velund {
namespace {

// The part of [start, start + bytes) that is in memory now, in bytes: whole
// pages.
std::size_t residentBytes(const void* start, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // The start is rounded down and the end up to whole pages. With 4096-byte pages, 16 bytes at
    // 0x1010 cover the single page 0x1000..0x2000.
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes + page - 1) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    // A failed mincore, as on an unmapped range, counts as nothing resident.
    if (::mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return 0;
    std::size_t pages = 0;
    for (unsigned char r : resident)
        pages += r & 1;
    return pages * page;
}

TEST(HeapAhead, TheHeapHasItsFreeTopMappedAndStillServesBlocks) {
    constexpr std::size_t kAhead = std::size_t{2} << 20;
    growHeapAhead(kAhead);
    const std::size_t freeTop = ::mallinfo2().keepcost;
    ASSERT_GE(freeTop, kAhead);
    // The free top is measured as the kAhead bytes just below the current break.
    const char* end = static_cast<const char*>(::sbrk(0));
    EXPECT_EQ(residentBytes(end - kAhead, kAhead), kAhead);

    // Blocks small and large, written and freed, as before.
    std::vector<void*> blocks;
    for (std::size_t size : {16u, 4096u, 100000u, 900000u, 3000000u, 40u}) {
        void* p = std::malloc(size);
        ASSERT_NE(p, nullptr);
        std::memset(p, 0x5A, size);
        blocks.push_back(p);
    }
    for (void* p : blocks)
        std::free(p);
    // Again, with the heap already grown.
    growHeapAhead(kAhead);
    EXPECT_GE(::mallinfo2().keepcost, kAhead);
}

TEST(HeapAhead, ResidentBytesOfAnUnmappedRangeIsNone) {
    // A fresh anonymous mapping has no resident pages. Writing one byte at offset 4096 makes only
    // the second page resident.
    void* p = ::mmap(nullptr, 8192, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    EXPECT_EQ(residentBytes(p, 8192), 0u);
    static_cast<char*>(p)[4096] = 1;
    EXPECT_EQ(residentBytes(p, 8192), 4096u);
    ::munmap(p, 8192);
}

}  // namespace
}  // namespace velund
