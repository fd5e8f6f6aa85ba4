/*
 * Keeps one process-wide registry of paths, keyed by ids that ExitCleanup objects add and drop
 * under its mutex. The thread from installExitSignals waits with sigwait and may call back and
 * wait. Then dieBy takes that mutex, removes every registered path and re-raises the signal with
 * its default action.
 */
#include "platform/system/exit_cleanup.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace velund {

namespace {

struct Entry {
    std::filesystem::path path;
    bool folder;
};

struct Registry {
    std::mutex mutex;
    std::map<std::uint64_t, Entry> entries;
    // Ids start at 1, because an id of 0 marks an ExitCleanup that holds nothing, which release
    // skips.
    std::uint64_t next = 1;
};

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: the signal thread may outlive main
    return *r;
}

// Failures are only recorded in a local error_code, so one path that cannot be removed does not
// stop the rest. Callers hold the mutex.
void removeLocked(Registry& r) noexcept {
    for (const auto& [id, entry] : r.entries) {
        std::error_code ec;
        if (entry.folder) {
            std::filesystem::remove_all(entry.path, ec);
        } else {
            std::filesystem::remove(entry.path, ec);
        }
    }
    r.entries.clear();
}

sigset_t exitSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&set, s);
    return set;
}

[[noreturn]] void dieBy(int signal) {
    // Holding the registry's lock: no new file is registered (and so none
    // created) while the process ends.
    std::lock_guard lock(registry().mutex);
    removeLocked(registry());
    ::signal(signal, SIG_DFL);
    // With the default action back, unblocking the signal in this thread lets raise end the
    // process as the signal would. _exit follows only if it does not, giving for example 143 for
    // SIGTERM.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

}  // namespace

ExitCleanup::ExitCleanup(const std::filesystem::path& path, bool folder) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    id_ = r.next++;
    r.entries.emplace(id_, Entry{path, folder});
}

ExitCleanup::ExitCleanup(bool folder, const std::function<std::filesystem::path()>& create) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::filesystem::path path = create();
    // When create made nothing, id_ stays 0, so nothing is registered or later released.
    if (path.empty()) return;
    id_ = r.next++;
    r.entries.emplace(id_, Entry{std::move(path), folder});
}

ExitCleanup::~ExitCleanup() {
    release();
}

ExitCleanup::ExitCleanup(ExitCleanup&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

// Drops this object's own registration first, then takes the other's id and leaves it at 0, so the
// other's destructor releases nothing.
ExitCleanup& ExitCleanup::operator=(ExitCleanup&& other) noexcept {
    if (this != &other) {
        release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ExitCleanup::release() noexcept {
    if (id_ == 0) return;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.erase(id_);
    id_ = 0;
}

void removeRegisteredPaths() noexcept {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    removeLocked(r);
}

bool isExitSignal(int signal) {
    return signal == SIGINT || signal == SIGTERM || signal == SIGHUP || signal == SIGQUIT;
}

void blockExitSignals() {
    const sigset_t set = exitSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void unblockExitSignals() {
    const sigset_t set = exitSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void installExitSignals(std::function<void(int)> onSignal, std::chrono::milliseconds grace) {
    const sigset_t set = exitSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set, onSignal = std::move(onSignal), grace] {
        int signal = 0;
        while (::sigwait(&set, &signal) != 0) {
        }
        if (onSignal) {
            onSignal(signal);
            // The program then has grace to end on its own. If it is still running, dieBy removes
            // whatever remains.
            std::this_thread::sleep_for(grace);
        }
        dieBy(signal);
    }).detach();
}

}  // namespace velund
