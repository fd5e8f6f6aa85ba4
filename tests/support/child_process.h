// Running a piece of a test in a child process of its own: for work that
// would change the test program itself (resource limits) or whose memory is
// to be measured apart from the test program's.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace velund::test {

struct ChildResult {
    bool exited = false;  // false: killed by a signal
    int status = -1;      // the exit status when it exited
    // The child's peak resident memory beyond what the parent had when it
    // forked (pages inherited from the parent count once, at the start).
    long extraMemoryKb = 0;
};

// The resident memory of this process.
inline long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// Runs `work` in a forked child; its return value is the child's exit
// status, an exception gives 125. The child leaves without running exit
// handlers, so nothing of the test program's is flushed twice.
inline ChildResult runInChild(const std::function<int()>& work) {
    const long before = residentKb();
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 125;
        try {
            status = work();
        } catch (...) {
        }
        ::_exit(status);
    }
    ChildResult result;
    if (pid < 0) return result;
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid) return result;
    result.exited = WIFEXITED(status);
    result.status = result.exited ? WEXITSTATUS(status) : -1;
    result.extraMemoryKb = usage.ru_maxrss - before;
    return result;
}

}  // namespace velund::test
