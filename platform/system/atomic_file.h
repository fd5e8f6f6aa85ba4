// Writing a whole file so that it is either written completely or not at all.
//
// Every output file of the program (pictures, parameter files, snapshots) is
// written through writeFileAtomically:
//  1. a new file with a unique name is created in the target's folder
//     (".NAME.XXXXXX", owner-only rights while it is incomplete);
//  2. all the bytes are written, the file gets the usual rights (those of the
//     file it replaces, otherwise 0666 less the umask) and is flushed to the
//     disk (fsync);
//  3. it is renamed over the target, which the system does in one step.
// On any failure the new file is removed and an existing target is left
// byte for byte as it was; a full disk, a read-only file system or a missing
// folder costs nothing but the error. A symbolic link as target is followed:
// the file it names is replaced and the link stays.
//
// Only regular files are replaced: a target that is a folder, a device or a
// named pipe is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/system/io_error.h"

namespace velund {

// Throws IoError (with IoAccess::Write) naming `path`.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace velund
