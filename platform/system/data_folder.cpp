#include "platform/system/data_folder.h"

#include "platform/system/program_path.h"

#ifndef VELUND_DATA_FROM_BIN
#define VELUND_DATA_FROM_BIN "../share/velund"
#endif
#ifndef VELUND_INSTALL_DATA_DIR
#define VELUND_INSTALL_DATA_DIR "/usr/local/share/velund"
#endif

namespace velund {

namespace fs = std::filesystem;

fs::path dataFolderFor(const fs::path& executable) {
    // The build tree: each program one folder below the build folder.
    return folderBesideProgram(executable, VELUND_DATA_FROM_BIN, "../share/velund");
}

fs::path dataFolder() {
    const fs::path self = runningProgram();
    if (self.empty()) return fs::path(VELUND_INSTALL_DATA_DIR);
    return dataFolderFor(self);
}

}  // namespace velund
