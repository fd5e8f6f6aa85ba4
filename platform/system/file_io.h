// Reading files with the program's I/O errors: a descriptor that closes
// itself, opening only regular files, bounded reads, and whole-file reading.
//
// Every input file goes through openRegularFile: a folder, a named pipe, a
// device or a socket is refused before a byte is read, and opening one never
// blocks (a pipe with no writer would otherwise wait forever).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/io_error.h"

namespace velund {

// Closes a POSIX file descriptor on scope exit.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle();
    int get() const { return fd_; }
    // Closes now, returning what close() returns: the error a deferred write
    // may only show here.
    int close();

  private:
    int fd_;
};

// An open regular file and its size when it was opened.
struct RegularFile {
    FileHandle handle;
    std::uint64_t size = 0;
};

// Opens `path` for reading when it is a regular file (links are followed).
// Throws IoError: "File not found" and the like from the system, "File access
// denied" with the reason "is a folder" or "is not a regular file".
RegularFile openRegularFile(const std::filesystem::path& path);

// Appends up to `limit` more bytes of `fd` to `out`, fewer at the end of the
// file, reading into the capacity reserved in `out` first. Throws IoError
// for a failed read.
void readUpTo(int fd, std::vector<std::uint8_t>& out, std::uint64_t limit,
              const std::filesystem::path& path);

// Files larger than this are refused rather than read into memory.
inline constexpr std::size_t kMaxReadFileBytes = 256u << 20;

// The bytes of a regular file of at most kMaxReadFileBytes. Throws IoError
// ("File not found", "File access denied", "File too large", ...) naming the
// path.
std::string readFileBytes(const std::filesystem::path& path);

}  // namespace velund
