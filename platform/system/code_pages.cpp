/*
 * Walks the loaded objects with dl_iterate_phdr. For each object whose name matches, it asks the
 * kernel to populate the pages of its read-only loadable segments, with one madvise call per
 * segment.
 */
#include "platform/system/code_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace velund {

namespace {

struct Wanted {
    std::span<const std::string_view> names;
    std::uintptr_t page;
};

bool named(std::string_view file, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        // An empty name matches only an object with an empty name. Any other name matches as a
        // substring, so one name can select several objects.
        if (name.empty() ? file.empty() : file.find(name) != std::string_view::npos) return true;
    }
    return false;
}

int mapObject(dl_phdr_info* info, std::size_t, void* data) {
    const auto& wanted = *static_cast<const Wanted*>(data);
    if (!named(info->dlpi_name ? info->dlpi_name : "", wanted.names)) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        // The segment is rounded out to whole pages: with 4096-byte pages, a segment at 0x1010 of
        // 0x20 bytes covers 0x1000 to 0x2000.
        const std::uintptr_t from = start & ~(wanted.page - 1);
        const std::uintptr_t to = (start + segment.p_memsz + wanted.page - 1) & ~(wanted.page - 1);
#ifdef MADV_POPULATE_READ
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_READ);
#endif
    }
    return 0;
}

}  // namespace

void mapLoadedCode(std::span<const std::string_view> names) {
    const long page = ::sysconf(_SC_PAGESIZE);
    Wanted wanted{names, page > 0 ? static_cast<std::uintptr_t>(page) : 4096};
    ::dl_iterate_phdr(mapObject, &wanted);
}

}  // namespace velund
