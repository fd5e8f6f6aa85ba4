#include "platform/system/io_error.h"

#include <cerrno>
#include <system_error>

namespace velund {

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
            return std::generic_category().message(errnum);
    }
}

IoError ioErrorFromErrno(int errnum, const std::filesystem::path& path) {
    return IoError(ioErrorText(errnum), path);
}

}  // namespace velund
