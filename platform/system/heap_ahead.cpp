#include "platform/system/heap_ahead.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velund {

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
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::uintptr_t page = pageSize > 0 ? static_cast<std::uintptr_t>(pageSize) : 4096;
    char* const from =
        reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(end - freeTop) & ~(page - 1));
    // A hint: a kernel without it leaves the pages to be mapped when written.
    ::madvise(from, static_cast<std::size_t>(end - from), MADV_POPULATE_WRITE);
#else
    (void)bytes;
#endif
}

}  // namespace velund
