#include "platform/system/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velund {

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

int FileHandle::close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
}

void readUpTo(int fd, std::vector<std::uint8_t>& out, std::uint64_t limit,
              const std::filesystem::path& path) {
    constexpr std::size_t kChunk = 1 << 20;
    while (limit > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(limit, kChunk));
        const std::size_t old = out.size();
        out.resize(old + want);
        const ssize_t got = ::read(fd, out.data() + old, want);
        if (got < 0) {
            out.resize(old);
            if (errno == EINTR) continue;
            throw ioErrorFromErrno(errno, path);
        }
        out.resize(old + static_cast<std::size_t>(got));
        if (got == 0) return;
        limit -= static_cast<std::uint64_t>(got);
    }
}

std::string readFileBytes(const std::filesystem::path& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) throw ioErrorFromErrno(errno, path);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) throw ioErrorFromErrno(errno, path);
    if (S_ISDIR(st.st_mode)) throw ioErrorFromErrno(EISDIR, path);
    std::vector<std::uint8_t> bytes;
    readUpTo(file.get(), bytes, kMaxReadFileBytes + 1, path);
    if (bytes.size() > kMaxReadFileBytes) throw IoError("File too large", path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace velund
