// The running program's own path, and folders found from it. The data folder
// (data_folder.h) and the module folder (library_module.h) are both looked up
// this way, never through the working folder or the environment.
#pragma once

#include <filesystem>

namespace velund {

// The running program's absolute path (/proc/self/exe), or an empty path when
// it cannot be read.
std::filesystem::path runningProgram();

// For a program at `executable` (an absolute path): the first of
// <bin>/`installedFromBin` and <bin>/`buildTreeFromBin` that is a folder,
// where <bin> is the program's folder; the installed one when neither is.
std::filesystem::path folderBesideProgram(const std::filesystem::path& executable,
                                          const std::filesystem::path& installedFromBin,
                                          const std::filesystem::path& buildTreeFromBin);

}  // namespace velund
