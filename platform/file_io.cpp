#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velund {

std::string readFileBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ioErrorFromErrno(errno, path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw ioErrorFromErrno(errno, path);
    if (S_ISDIR(st.st_mode)) throw ioErrorFromErrno(EISDIR, path);
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioErrorFromErrno(errno, path);
        }
        if (n == 0) break;
        if (data.size() + static_cast<std::size_t>(n) > kMaxReadFileBytes)
            throw IoError("File too large", path);
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

}  // namespace velund
