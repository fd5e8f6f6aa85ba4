/*
 * Builds IoError values from a short display text, a path, a reason and an access mode.
 * ioErrorFromErrno maps one errno value through ioErrorText for the short text and ioErrorReason
 * for the precise cause.
 */
#include "platform/system/io_error.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace velund {

namespace {

// "File too large" -> "file too large".
std::string lowerFirst(std::string text) {
    // Only an ASCII capital is lowered, by adding the 32 between 'A' and 'a'.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] + 32);
    return text;
}

}  // namespace

IoError::IoError(const std::string& text, std::filesystem::path path, std::string reason,
                 IoAccess access)
    : std::runtime_error(text),
      path_(std::move(path)),
      reason_(reason.empty() ? lowerFirst(text) : std::move(reason)),
      access_(access) {}

std::string IoError::describe() const {
    return std::string(access_ == IoAccess::Write ? "cannot write " : "cannot read ") +
           path_.string() + ": " + reason_;
}

// Codes that share a text here stay apart in ioErrorReason: EROFS and EISDIR both give "File
// access denied" but different reasons.
std::string ioErrorText(int errnum) {
    switch (errnum) {
        case ENOENT:
        case ENOTDIR:
            return "File not found";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return "File access denied";
        case EMFILE:
        case ENFILE:
            return "Too many open files";
        case ENOSPC:
        case EDQUOT:
            return "Disk full";
        case ENAMETOOLONG:
        case EINVAL:
            return "Invalid filename";
        case EIO:
            return "Disk read or write error";
        default:
            // Unlisted codes, EFBIG and ELOOP among them, give the system's message unchanged.
            return std::generic_category().message(errnum);
    }
}

std::string ioErrorReason(int errnum, IoAccess access) {
    switch (errnum) {
        case ENOENT:
            // Creating a file fails this way only when its folder is missing.
            return access == IoAccess::Write ? "no such folder" : "no such file";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "read-only file system";
        case EISDIR:
            return "is a folder";
        case ETXTBSY:
            return "the file is in use";
        case EMFILE:
        case ENFILE:
            return "too many open files";
        case ENOSPC:
            return "disk full";
        case EDQUOT:
            return "disk quota exceeded";
        case EFBIG:
            return "file too large";
        case ENAMETOOLONG:
            return "file name too long";
        case ELOOP:
            return "too many symbolic links";
        case EIO:
            return "disk read or write error";
        default:
            // The system's message is lowered here so that it reads like the listed reasons after
            // "cannot read PATH: ".
            return lowerFirst(std::generic_category().message(errnum));
    }
}

// The access mode picks both the ENOENT reason and describe's verb. ENOENT when writing gives
// "File not found", the reason "no such folder" and the line "cannot write PATH: no such folder".
IoError ioErrorFromErrno(int errnum, const std::filesystem::path& path, IoAccess access) {
    return IoError(ioErrorText(errnum), path, ioErrorReason(errnum, access), access);
}

// For an IoError, what() holds only the short text, so reason() gives the cause instead.
std::string errorReason(const std::exception& e) {
    if (const auto* io = dynamic_cast<const IoError*>(&e)) return io->reason();
    return e.what();
}

}  // namespace velund
