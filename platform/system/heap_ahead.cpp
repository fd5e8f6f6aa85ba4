#include "platform/system/heap_ahead.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velund {

namespace {

std::uintptr_t pageSize() {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::uintptr_t>(size) : 4096;
}

}  // namespace

void growHeapAhead(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kOwnMapping = std::size_t{1} << 20;
    if (bytes == 0 || bytes > (std::size_t{1} << 30)) return;
    // Setting the pad turns off malloc's moving threshold for blocks of their
    // own mapping, so the threshold is set too.
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMapping));
    ::mallopt(M_TOP_PAD, static_cast<int>(bytes));
    // A block larger than the heap's free top makes it grow by the block and
    // the pad; freed, the block joins the free top.
    if (const std::size_t top = ::mallinfo2().keepcost; top < bytes && top + 4096 < kOwnMapping) {
        void* volatile block = std::malloc(top + 4096);
        std::free(block);
    }
    const std::size_t freeTop = ::mallinfo2().keepcost;
    char* const end = static_cast<char*>(::sbrk(0));
    if (end == reinterpret_cast<char*>(-1) || freeTop == 0) return;
    const std::uintptr_t page = pageSize();
    char* const from =
        reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(end - freeTop) & ~(page - 1));
    // A hint: a kernel without it leaves the pages to be mapped when written.
    ::madvise(from, static_cast<std::size_t>(end - from), MADV_POPULATE_WRITE);
#else
    (void)bytes;
#endif
}

std::size_t residentBytes(const void* start, std::size_t bytes) {
    const std::uintptr_t page = pageSize();
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes + page - 1) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    if (::mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return 0;
    std::size_t pages = 0;
    for (unsigned char r : resident)
        pages += r & 1;
    return pages * page;
}

}  // namespace velund
