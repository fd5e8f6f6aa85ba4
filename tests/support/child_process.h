// Running a piece of a test in a child process of its own: for work that
// would change the test program itself (resource limits) or whose memory is
// to be measured apart from the test program's.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

// What a whole program run cost: its processor time (user and system) and
// its peak resident memory; a negative time when it failed to start or did
// not exit with status 0.
struct ProgramCost {
    double seconds = -1;
    long peakKb = 0;
};

// Runs the program argv[0] with the arguments that follow, its output and
// errors thrown away.
inline ProgramCost runProgram(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ProgramCost cost;
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return cost;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return cost;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    cost.seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    cost.peakKb = usage.ru_maxrss;
    return cost;
}

}  // namespace velund::test
