// What a program leaves in the file system while it runs (its private
// temporary folder, an output file being written) and must remove when it is
// stopped by a signal, and the signal handling that removes it.
//
// installExitSignals blocks SIGINT, SIGTERM, SIGHUP and SIGQUIT in the
// calling thread, which every thread made afterwards inherits, and starts a
// thread that waits for them with sigwait: no signal handler runs at all, so
// nothing needs to be async-signal-safe, and the removal happens in that
// ordinary thread. On a signal the thread calls `onSignal` when one is given
// (the designer asks its event loop to quit, which removes everything the
// ordinary way) and waits up to `grace` for the program to end; then, or at
// once without `onSignal`, it removes every registered path and ends the
// process by the signal's default action.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace velund {

// A path to remove at a signal exit, registered while it exists.
class ExitCleanup {
  public:
    ExitCleanup() = default;
    // A folder (removed with its contents) or a file (`folder` false).
    ExitCleanup(const std::filesystem::path& path, bool folder);
    // Runs `create`, which makes the path and returns it (an empty path when
    // it made nothing), and registers that path, both while the signal thread
    // is held off: a signal either ends the program before the path exists or
    // finds it registered.
    ExitCleanup(bool folder, const std::function<std::filesystem::path()>& create);
    ~ExitCleanup();
    ExitCleanup(ExitCleanup&& other) noexcept;
    ExitCleanup& operator=(ExitCleanup&& other) noexcept;
    ExitCleanup(const ExitCleanup&) = delete;
    ExitCleanup& operator=(const ExitCleanup&) = delete;

    // Removed by its owner (or renamed into place): nothing to remove any more.
    void release() noexcept;

  private:
    std::uint64_t id_ = 0;
};

// Removes every registered path now (the signal thread does this; tests too).
void removeRegisteredPaths() noexcept;

// See above. Call once, early in main, before any other thread starts.
void installExitSignals(std::function<void(int signal)> onSignal = {},
                        std::chrono::milliseconds grace = std::chrono::seconds(3));

// Holds the four signals back (blocked in the calling thread) until
// installExitSignals handles them, or lets them go again (a signal that came
// meanwhile then takes its default action): for work done before the
// handling starts that makes something a signal must not leave behind.
void blockExitSignals();
void unblockExitSignals();

// The signals handled: SIGINT, SIGTERM, SIGHUP, SIGQUIT.
bool isExitSignal(int signal);

}  // namespace velund
