#include "platform/system/data_folder.h"

#include <system_error>

#ifndef VELUND_DATA_FROM_BIN
#define VELUND_DATA_FROM_BIN "../share/velund"
#endif
#ifndef VELUND_INSTALL_DATA_DIR
#define VELUND_INSTALL_DATA_DIR "/usr/local/share/velund"
#endif

namespace velund {

namespace fs = std::filesystem;

fs::path dataFolderFor(const fs::path& executable) {
    const fs::path bin = executable.parent_path();
    const fs::path candidates[] = {
        (bin / VELUND_DATA_FROM_BIN).lexically_normal(),
        // The build tree: each program one folder below the build folder.
        (bin / ".." / "share" / "velund").lexically_normal(),
    };
    for (const fs::path& folder : candidates) {
        std::error_code error;
        if (fs::is_directory(folder, error)) return folder;
    }
    return candidates[0];
}

fs::path dataFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute()) return fs::path(VELUND_INSTALL_DATA_DIR);
    return dataFolderFor(self);
}

}  // namespace velund
