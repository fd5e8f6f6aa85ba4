// Writing a whole file so that it is either written completely or not at all.
//
// Every output file of the program (pictures, parameter files, snapshots,
// the recorder's "demo") is written through writeFileAtomically:
//  0. the target's folder is opened, and every later step is taken relative
//     to it (openat, renameat), so no link can redirect a step;
//  1. a new file with a unique name is created in the target's folder
//     (".NAME.XXXXXX", exclusively, never through a link, owner-only rights
//     while it is incomplete; registered for removal at a signal exit,
//     platform/system/exit_cleanup.h);
//  2. all the bytes are written, the file gets the usual rights (those of the
//     file it replaces, otherwise 0666 less the umask) and is flushed to the
//     disk (fsync);
//  3. it is renamed over the target, which the system does in one step.
// On any failure the new file is removed and an existing target is left
// byte for byte as it was; a full disk, a read-only file system or a missing
// folder costs nothing but the error.
//
// A symbolic link as target is followed (the file it names is replaced and
// the link stays) only when it is the user's own link in a folder nobody else
// can write to. Any other link, such as one another user planted in a shared
// sticky folder like /tmp, is refused: "File access denied", reason "is a
// link that someone else could have made", and the file it names is left
// untouched.
//
// Only regular files are replaced: a target that is a folder, a device or a
// named pipe is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/system/io_error.h"

namespace velund {

// Flushed: the file and the rename are on the disk when the call returns
// (fsync). Unflushed leaves that to the system, for a file rewritten many
// times a second (a recording that grows with every record).
enum class Durability { Flushed, Unflushed };

// Throws IoError (with IoAccess::Write) naming `path`.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         Durability durability = Durability::Flushed);

}  // namespace velund
