// The heap grown ahead of a short run.
//
// A program's heap is mapped a page at a time, each page on its first write,
// and every new page is a trip into the kernel: a short command-line run
// made some 300 of them, a tenth of its time on a virtual machine.
// growHeapAhead(bytes) grows the heap by `bytes` at once and maps all its
// pages with one call, and lets it grow (and keep on top when blocks at its
// end are freed) by that much at a time; blocks up to 1 MiB come from the
// heap, larger ones from mappings of their own as before.
//
// Called first thing in main, before any thread starts. Where the C library
// or the kernel lacks what it needs it does nothing; it never fails.
#pragma once

#include <cstddef>

namespace velund {

void growHeapAhead(std::size_t bytes);

}  // namespace velund
