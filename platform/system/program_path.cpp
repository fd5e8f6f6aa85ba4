/*
 * Finds the running program through the /proc/self/exe link, then picks the first existing folder
 * among an installed and a build-tree location beside it.
 */
#include "platform/system/program_path.h"

#include <system_error>

namespace velund {

namespace fs = std::filesystem;

fs::path runningProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute()) return {};
    return self;
}

fs::path folderBesideProgram(const fs::path& executable, const fs::path& installedFromBin,
                             const fs::path& buildTreeFromBin) {
    const fs::path bin = executable.parent_path();
    const fs::path candidates[] = {
        (bin / installedFromBin).lexically_normal(),
        (bin / buildTreeFromBin).lexically_normal(),
    };
    for (const fs::path& folder : candidates) {
        std::error_code error;
        // A failed check counts as not a folder; when neither exists, the installed path is
        // returned anyway.
        if (fs::is_directory(folder, error)) return folder;
    }
    return candidates[0];
}

}  // namespace velund
