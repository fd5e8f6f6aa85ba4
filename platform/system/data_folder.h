// The folder of the data the programs read: the user guide with its
// pictures, and whatever else is installed beside it (pictures, sample
// designs, translations).
//
// It is found from the executable's own path, never from the working folder:
//  - installed: <prefix>/bin/velund reads <prefix>/share/velund (the relative
//    path between the two install folders is fixed when the build is
//    configured);
//  - in a build tree: build/gui/velund and build/cli/velund-render read
//    build/share/velund, where the build copies the same files.
#pragma once

#include <filesystem>

namespace velund {

// The data folder for a program at `executable` (an absolute path): the
// first of the installed and the build-tree folder that exists; the
// installed one when neither does.
std::filesystem::path dataFolderFor(const std::filesystem::path& executable);

// The data folder of the running program (/proc/self/exe). When the
// program's path cannot be read, the folder of the configured install prefix.
std::filesystem::path dataFolder();

}  // namespace velund
