// IoError: a file operation that failed.
//
// It carries three things:
//  - what(): the short text the application shows in its message boxes
//    ("File not found", "File access denied", "Disk full", ...);
//  - reason(): the cause in the program's own words, more precise than the
//    short text ("no such folder", "read-only file system", "is a folder");
//  - path(): the file, kept apart from both texts.
// describe() joins them into the one line a command-line tool prints, naming
// the path once: "cannot write out.png: read-only file system".
#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velund {

enum class IoAccess { Read, Write };

// The text for a file that ends inside a value being read.
inline constexpr const char* kReadBeyondEndOfFile = "Read beyond end of file";

class IoError : public std::runtime_error {
  public:
    // An empty reason is taken from the text ("File too large" gives
    // "file too large").
    IoError(const std::string& text, std::filesystem::path path, std::string reason = {},
            IoAccess access = IoAccess::Read);

    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    IoAccess access() const { return access_; }

    // "cannot read PATH: REASON" or "cannot write PATH: REASON".
    std::string describe() const;

  private:
    std::filesystem::path path_;
    std::string reason_;
    IoAccess access_;
};

// The short text for an errno value: ENOENT "File not found", EACCES, EROFS
// and EISDIR "File access denied", ENOSPC "Disk full" and so on; other codes
// give the C library's description.
std::string ioErrorText(int errnum);

// The cause of an errno value in the program's words: "no such file" (or "no
// such folder" when writing), "permission denied", "read-only file system",
// "disk full", "is a folder", ...
std::string ioErrorReason(int errnum, IoAccess access);

// An IoError for errno value `errnum` on `path`.
IoError ioErrorFromErrno(int errnum, const std::filesystem::path& path,
                         IoAccess access = IoAccess::Read);

// The reason of an IoError, the message of any other exception: what goes
// after "cannot read PATH: " in a message that names the path itself.
std::string errorReason(const std::exception& e);

}  // namespace velund
