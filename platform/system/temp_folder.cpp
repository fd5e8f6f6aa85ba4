/*
 * Creates a per-process temporary folder, names files in it, and removes it. It also clears away
 * folders left by processes that have gone. The constructor makes the folder under systemTempRoot
 * and can write the process id into the owner record, which removeStaleFolders reads at a later
 * start. The destructor and move assignment go through remove, which also empties path_, so a
 * moved-from or already removed object does nothing more.
 */
#include "platform/system/temp_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velund {

std::filesystem::path TempFolder::systemTempRoot() {
    // Only an absolute TMPDIR that names an existing folder is used; a relative or missing one
    // falls back to /tmp.
    if (const char* env = std::getenv("TMPDIR"); env != nullptr && env[0] == '/') {
        std::error_code ec;
        if (std::filesystem::is_directory(env, ec)) return env;
    }
    return "/tmp";
}

TempFolder::TempFolder(Owner owner) {
    const std::filesystem::path root = systemTempRoot();
    std::string pattern = (root / "velund-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it gets a writable NUL-terminated buffer, which
    // then holds the created path.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp creates the folder with mode 0700; it is registered for removal
    // at a signal exit in the same step.
    bool made = false;
    int error = 0;
    cleanup_ = ExitCleanup(true, [&] {
        made = ::mkdtemp(buffer.data()) != nullptr;
        // errno is read at once, before a later call can change it; the lambda passes its outcome
        // out through these captured locals.
        error = errno;
        return made ? std::filesystem::path(buffer.data()) : std::filesystem::path();
    });
    if (!made) {
        throw std::system_error(error, std::generic_category(),
                                "Cannot create a temporary folder in " + root.string());
    }
    path_ = buffer.data();
    if (owner == Owner::Recorded) {
        std::ofstream record(path_ / kOwnerFile);
        record << ::getpid() << '\n';
        if (!record.flush()) {
            const int error = errno;
            // Deletes the half-made folder before throwing, so a failed constructor leaves nothing
            // behind.
            remove();
            throw std::system_error(error, std::generic_category(),
                                    "Cannot write into a temporary folder in " + root.string());
        }
    }
}

int TempFolder::removeStaleFolders(const std::filesystem::path& root) {
    int removed = 0;
    std::error_code ec;
    const uid_t me = ::geteuid();
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        // 13 is "velund-" plus the six characters mkdtemp fills in.
        if (name.size() != 13 || name.rfind("velund-", 0) != 0) continue;
        struct stat st {};
        // lstat does not follow links, so a link with a matching name fails S_ISDIR; folders of
        // other users are skipped as well.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me)
            continue;
        std::ifstream record(entry.path() / kOwnerFile);
        long pid = 0;
        if (!(record >> pid) || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 only asks whether the process exists.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (std::filesystem::remove_all(entry.path(), removeError) > 0) ++removed;
    }
    return removed;
}

TempFolder::~TempFolder() {
    remove();
}

TempFolder::TempFolder(TempFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})), cleanup_(std::move(other.cleanup_)) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
    if (this != &other) {
        remove();
        path_ = std::exchange(other.path_, {});
        cleanup_ = std::move(other.cleanup_);
    }
    return *this;
}

std::filesystem::path TempFolder::file(std::string_view name) const {
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find('/') == std::string_view::npos &&
                       name.find('\0') == std::string_view::npos;
    if (!plain) {
        throw std::invalid_argument("not a plain temporary file name: \"" + std::string(name) +
                                    "\"");
    }
    return path_ / std::string(name);
}

// Unlike remove, this keeps path_ and cleanup_, so the destructor later runs remove_all again on
// the vanished path and ignores the error.
void TempFolder::removeFolder() noexcept {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::remove() noexcept {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);  // links inside are removed, not followed
    path_.clear();
    cleanup_.release();
}

}  // namespace velund
