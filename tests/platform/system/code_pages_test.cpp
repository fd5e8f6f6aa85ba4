/*
 * Checks that mapLoadedCode maps in the read-only segments of the loaded libraries it is named,
 * ahead of use. An unmatched name is passed along with a real one. The test then reads every page
 * of libstdc++'s largest read-only segment and counts this thread's minor faults during those
 * reads.
 */
#include "platform/system/code_pages.h"

#include <gtest/gtest.h>
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace velund {
namespace {

struct Segment {
    std::uintptr_t from = 0, to = 0;
};

// The largest read-only segment of the loaded object whose name contains
// `name`.
Segment largestReadOnly(const std::string& name) {
    // Bundles the name with the result so both can pass through dl_iterate_phdr's data pointer,
    // since the lambda cannot capture.
    struct Search {
        std::string name;
        Segment found;
    } search{name, {}};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            // Objects with no name, or a name that does not match, are skipped; returning 0 keeps
            // the iteration going.
            if (!info->dlpi_name ||
                std::string_view(info->dlpi_name).find(s.name) == std::string_view::npos)
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& p = info->dlpi_phdr[i];
                // Only loadable segments without write permission count. Each address is the
                // object's load base plus p_vaddr.
                if (p.p_type != PT_LOAD || (p.p_flags & PF_W) != 0) continue;
                if (p.p_memsz > s.found.to - s.found.from)
                    s.found = {info->dlpi_addr + p.p_vaddr,
                               info->dlpi_addr + p.p_vaddr + p.p_memsz};
            }
            return 0;
        },
        &search);
    return search.found;
}

// RUSAGE_THREAD keeps other threads' faults out of the count.
long minorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

TEST(CodePages, ANamedLibrarysCodeIsReadWithoutFaults) {
    const Segment code = largestReadOnly("libstdc++");
    ASSERT_GT(code.to, code.from);
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::string_view names[] = {"libstdc++", "no-such-library"};
    mapLoadedCode(names);
    const long before = minorFaults();
    unsigned sum = 0;
    std::size_t pages = 0;
    // Starts at the first page boundary and stops before a partial last page. With 4096-byte
    // pages, a segment starting at 0x1234 is read from 0x2000.
    for (std::uintptr_t p = (code.from + page - 1) & ~(page - 1); p + page <= code.to; p += page) {
        // The volatile read keeps the loop from being optimised away.
        sum += *reinterpret_cast<const volatile unsigned char*>(p);
        ++pages;
    }
    const long faults = minorFaults() - before;
    EXPECT_GT(pages, 100u);
    // Every page is mapped already: reading them faults at most once (a
    // page the kernel dropped meanwhile), not once in every sixteen pages.
    EXPECT_LE(faults, 1) << sum;
}

}  // namespace
}  // namespace velund
