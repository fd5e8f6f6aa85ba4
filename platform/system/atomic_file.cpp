#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/exit_cleanup.h"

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

// The folder of an output file, open: everything else is done relative to it,
// so no link on the way can redirect a step after the folder was checked.
class Folder {
  public:
    Folder(const std::filesystem::path& folder, const std::filesystem::path& reported) {
        fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) throw ioErrorFromErrno(errno, reported, IoAccess::Write);
        path_ = folder.empty() ? std::filesystem::path(".") : folder;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { ::close(fd_); }
    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    int fd_ = -1;
    std::filesystem::path path_;
};

// Whether a link found as the output may be followed: it is the user's own,
// in a folder that nobody else can write to (so nobody else can have planted
// it or can swap it).
bool ownLinkInOwnFolder(const Folder& folder, const struct stat& link) {
    struct stat st {};
    if (::fstat(folder.fd(), &st) != 0) return false;
    const uid_t me = ::geteuid();
    return link.st_uid == me && st.st_uid == me && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The unique new file in the target's folder, removed on scope exit unless it
// has been renamed over the target (and at a signal exit meanwhile).
class NewFile {
  public:
    NewFile(const Folder& folder, const std::string& target, const std::filesystem::path& reported)
        : folder_(folder) {
        // Long names are cut so that the suffix still fits into a file name.
        std::string base(1, '.');
        base.append(target, 0, 200);
        base += '.';
        static constexpr char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::uint64_t bits = randomBits();
            std::string name = base;
            for (int i = 0; i < 6; ++i, bits /= 62)
                name += kLetters[bits % 62];
            // Exclusive, never through a link, owner-only while incomplete;
            // created and registered for removal at a signal exit in one step.
            int error = 0;
            cleanup_ = ExitCleanup(false, [&] {
                fd_ = ::openat(folder.fd(), name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                error = errno;
                return fd_ >= 0 ? folder.path() / name : std::filesystem::path();
            });
            if (fd_ >= 0) {
                name_ = name;
                return;
            }
            errno = error;
            if (errno != EEXIST) break;
        }
        throw ioErrorFromErrno(errno, reported, IoAccess::Write);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlinkat(folder_.fd(), name_.c_str(), 0);
    }

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Closes the file, returning close()'s result.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    // The file now is the target: nothing to remove any more.
    void keep() {
        name_.clear();
        cleanup_.release();
    }

  private:
    static std::uint64_t randomBits() {
        std::uint64_t bits = 0;
        if (::getrandom(&bits, sizeof bits, 0) != sizeof bits) {
            bits = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                   static_cast<std::uint64_t>(
                       std::chrono::steady_clock::now().time_since_epoch().count());
        }
        return bits;
    }

    const Folder& folder_;
    int fd_ = -1;
    std::string name_;
    ExitCleanup cleanup_;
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

// Links followed at most, as the system itself follows them.
constexpr int kMaxLinks = 40;

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         Durability durability) {
    if (path.empty()) throw ioErrorFromErrno(ENOENT, path, IoAccess::Write);
    if (!path.has_filename()) throw ioErrorFromErrno(EISDIR, path, IoAccess::Write);
    std::filesystem::path target = path;
    std::optional<Folder> folder;
    mode_t mode = 0666 & ~currentUmask();
    for (int links = 0;; ++links) {
        folder.emplace(target.parent_path(), path);
        const std::string name = target.filename().string();
        struct stat st {};
        if (::fstatat(folder->fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) throw ioErrorFromErrno(errno, path, IoAccess::Write);
            break;  // a new file
        }
        if (S_ISLNK(st.st_mode)) {
            if (!ownLinkInOwnFolder(*folder, st)) {
                throw IoError(ioErrorText(EACCES), path,
                              "is a link that someone else could have made", IoAccess::Write);
            }
            if (links == kMaxLinks) throw ioErrorFromErrno(ELOOP, path, IoAccess::Write);
            std::vector<char> buffer(PATH_MAX + 1);
            const ssize_t n = ::readlinkat(folder->fd(), name.c_str(), buffer.data(), PATH_MAX);
            if (n <= 0) throw ioErrorFromErrno(n < 0 ? errno : ENOENT, path, IoAccess::Write);
            const std::filesystem::path leadsTo(
                std::string(buffer.data(), static_cast<std::size_t>(n)));
            target = leadsTo.is_absolute() ? leadsTo : folder->path() / leadsTo;
            continue;
        }
        if (S_ISDIR(st.st_mode)) throw ioErrorFromErrno(EISDIR, path, IoAccess::Write);
        if (!S_ISREG(st.st_mode)) {
            throw IoError(ioErrorText(EACCES), path, "is not a regular file", IoAccess::Write);
        }
        mode = st.st_mode & 0777;
        break;
    }
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        throw ioErrorFromErrno(EISDIR, path, IoAccess::Write);

    NewFile file(*folder, name, path);
    writeAll(file.fd(), bytes, path);
    // File systems without Unix rights (FAT and the like) refuse the change;
    // the file is still good.
    if (::fchmod(file.fd(), mode) != 0 && errno != EPERM && errno != ENOTSUP) {
        throw ioErrorFromErrno(errno, path, IoAccess::Write);
    }
    // EINVAL: the file system cannot flush (it keeps its files in memory).
    if (durability == Durability::Flushed && ::fsync(file.fd()) != 0 && errno != EINVAL) {
        throw ioErrorFromErrno(errno, path, IoAccess::Write);
    }
    if (file.close() != 0) throw ioErrorFromErrno(errno, path, IoAccess::Write);
    // The rename replaces whatever has the name now, a link planted since the
    // check included, and never follows it.
    if (::renameat(folder->fd(), file.name().c_str(), folder->fd(), name.c_str()) != 0) {
        throw ioErrorFromErrno(errno, path, IoAccess::Write);
    }
    file.keep();
    // Makes the rename itself durable. Failures are ignored: the file is in
    // place, and some file systems cannot flush a folder.
    if (durability == Durability::Flushed) ::fsync(folder->fd());
}

}  // namespace velund
