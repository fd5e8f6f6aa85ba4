// The pages of the program's code mapped ahead of use.
//
// A library's code and read-only data are mapped into a process a page (or
// a few) at a time, as they are first used: a trip into the kernel each,
// some hundreds while a Qt window starts. mapLoadedCode maps all of them for
// the named libraries in one call each, from a thread of its own while the
// main thread starts. The pages are the files' own, shared with every
// program using them: it costs address space, not memory.
#pragma once

#include <span>
#include <string_view>

namespace velund {

// Maps the read-only segments of the loaded objects whose file name contains
// one of `names` ("" names the program itself). Where the kernel cannot, it
// does nothing.
void mapLoadedCode(std::span<const std::string_view> names);

}  // namespace velund
