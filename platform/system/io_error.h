// IoError: a file operation that failed, with the short text the application
// shows for it ("File not found", "File access denied", "Disk full", ...).
//
// The message is the text alone; the path is kept apart, so a message box can
// show the plain text and a command-line tool can add the file name.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velund {

class IoError : public std::runtime_error {
  public:
    IoError(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The text for an errno value: ENOENT "File not found", EACCES "File access
// denied", ENOSPC "Disk full" and so on; other codes give the C library's
// description.
std::string ioErrorText(int errnum);

// An IoError for errno value `errnum` on `path`.
IoError ioErrorFromErrno(int errnum, const std::filesystem::path& path);

}  // namespace velund
