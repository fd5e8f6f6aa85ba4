#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace velund {

namespace {

// The process's file creation mask. Linux shows it in /proc/self/status;
// elsewhere it is read by setting and restoring it.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The file a write to `path` replaces: the path itself, or the file a
// symbolic link leads to.
std::filesystem::path resolveTarget(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : target;
}

// The unique new file beside the target, removed on scope exit unless it has
// been renamed over the target.
class NewFile {
  public:
    NewFile(const std::filesystem::path& target, const std::filesystem::path& reported) {
        std::filesystem::path folder = target.parent_path();
        if (folder.empty()) folder = ".";
        // Long names are cut so that the suffix still fits into a file name.
        const std::string base = target.filename().string().substr(0, 200);
        std::string pattern = (folder / ("." + base + ".XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkostemp creates the file exclusively with mode 0600.
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) throw ioErrorFromErrno(errno, reported, IoAccess::Write);
        path_ = name.data();
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the file, returning close()'s result.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    // The file now is the target: nothing to remove any more.
    void keep() { path_.clear(); }

  private:
    int fd_ = -1;
    std::string path_;
};

void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& reported) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw ioErrorFromErrno(errno, reported, IoAccess::Write);
        }
        done += static_cast<std::size_t>(put);
    }
}

// Makes the rename itself durable. Failures are ignored: the file is in
// place, and some file systems cannot flush a folder.
void syncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = resolveTarget(path);
    mode_t mode = 0666 & ~currentUmask();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw ioErrorFromErrno(EISDIR, path, IoAccess::Write);
        if (!S_ISREG(st.st_mode)) {
            throw IoError(ioErrorText(EACCES), path, "is not a regular file", IoAccess::Write);
        }
        mode = st.st_mode & 0777;
    }

    NewFile file(target, path);
    writeAll(file.fd(), bytes, path);
    // File systems without Unix rights (FAT and the like) refuse the change;
    // the file is still good.
    if (::fchmod(file.fd(), mode) != 0 && errno != EPERM && errno != ENOTSUP) {
        throw ioErrorFromErrno(errno, path, IoAccess::Write);
    }
    // EINVAL: the file system cannot flush (it keeps its files in memory).
    if (::fsync(file.fd()) != 0 && errno != EINVAL) {
        throw ioErrorFromErrno(errno, path, IoAccess::Write);
    }
    if (file.close() != 0) throw ioErrorFromErrno(errno, path, IoAccess::Write);
    if (::rename(file.path().c_str(), target.c_str()) != 0) {
        throw ioErrorFromErrno(errno, path, IoAccess::Write);
    }
    file.keep();
    syncFolder(target);
}

}  // namespace velund
