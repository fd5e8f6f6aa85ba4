// File access with the program's I/O errors: a descriptor that closes itself,
// bounded reads, and whole-file reading.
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
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();
    int get() const { return fd_; }
    // Closes now, returning what close() returns: the error a deferred write
    // may only show here.
    int close();

  private:
    int fd_;
};

// Appends up to `limit` more bytes of `fd` to `out`, fewer at the end of the
// file. Throws IoError for a failed read.
void readUpTo(int fd, std::vector<std::uint8_t>& out, std::uint64_t limit,
              const std::filesystem::path& path);

// Files larger than this are refused rather than read into memory.
inline constexpr std::size_t kMaxReadFileBytes = 256u << 20;

// The file's bytes. Throws IoError ("File not found", "File access denied",
// "File too large", ...) naming the path.
std::string readFileBytes(const std::filesystem::path& path);

}  // namespace velund
