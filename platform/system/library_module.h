// Modules: parts of the programs built as shared objects and loaded only
// when first needed, so that a start-up does not pay for libraries most
// sessions never use (qpdf for stamping PDF documents, poppler for showing
// their pages).
//
// A module lives in the programs' private library folder, found from the
// executable's own path like the data folder (data_folder.h):
//  - installed: <prefix>/bin/velund loads <prefix>/<libdir>/velund/NAME.so
//    (the relative path between the two install folders is fixed when the
//    build is configured);
//  - in a build tree: build/gui/velund, build/cli/velund-render and the test
//    programs in build/tests load build/lib/velund/NAME.so.
// Nothing is looked up through the working folder or the environment.
//
// A module exports one C function, its entry, returning a pointer to a table
// of its operations; the table's first member is an interface revision
// checked against the caller's, so a module left over from another build is
// refused instead of called.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velund {

// A module that cannot be loaded: missing, unreadable, built for another
// revision of its interface. The text names the file and says why.
class ModuleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The module folder for a program at `executable` (an absolute path): the
// first of the installed and the build-tree folder that exists; the
// installed one when neither does.
std::filesystem::path moduleFolderFor(const std::filesystem::path& executable);

// The module folder of the running program (/proc/self/exe).
std::filesystem::path moduleFolder();

// Loads `file` (e.g. "pdfstamp.so") from `folder` once per process and
// returns the address of its C function `entry`. A module stays loaded until
// the program ends. Throws ModuleError; a failure is remembered and thrown
// again on the next call rather than retried.
void* moduleEntry(const std::filesystem::path& folder, const std::string& file, const char* entry);

// The same from the running program's module folder.
void* moduleEntry(const std::string& file, const char* entry);

// Checks a module's table revision against the caller's. Throws ModuleError.
void checkModuleRevision(const std::string& file, int found, int expected);

}  // namespace velund
