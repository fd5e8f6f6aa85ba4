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

RegularFile openRegularFile(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for
    // a writer; the descriptor is only used once the file is known to be a
    // regular file, where the flag changes nothing.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) throw ioErrorFromErrno(errno, path);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) throw ioErrorFromErrno(errno, path);
    if (S_ISDIR(st.st_mode)) throw ioErrorFromErrno(EISDIR, path);
    if (!S_ISREG(st.st_mode)) throw IoError(ioErrorText(EACCES), path, "is not a regular file");
    return {std::move(file), static_cast<std::uint64_t>(st.st_size)};
}

void readUpTo(int fd, std::vector<std::uint8_t>& out, std::uint64_t limit,
              const std::filesystem::path& path) {
    while (limit > 0) {
        // Room the caller reserved is filled first; beyond it the buffer
        // grows by steps of 64 KiB to 1 MiB, so a short read of a small file
        // touches little memory.
        std::size_t room = out.capacity() - out.size();
        if (room == 0) room = std::clamp<std::size_t>(out.size(), 64 << 10, 1 << 20);
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(limit, room));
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

namespace {

IoError tooLarge(const std::filesystem::path& path) {
    return IoError("File too large", path,
                   "file too large (over " + std::to_string(kMaxReadFileBytes >> 20) + " MiB)");
}

}  // namespace

std::string readFileBytes(const std::filesystem::path& path) {
    RegularFile file = openRegularFile(path);
    if (file.size > kMaxReadFileBytes) throw tooLarge(path);
    std::vector<std::uint8_t> bytes;
    // One byte more, to see the end of the file without growing the buffer;
    // the file may also have grown since it was opened.
    bytes.reserve(static_cast<std::size_t>(file.size) + 1);
    readUpTo(file.handle.get(), bytes, kMaxReadFileBytes + 1, path);
    if (bytes.size() > kMaxReadFileBytes) throw tooLarge(path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace velund
