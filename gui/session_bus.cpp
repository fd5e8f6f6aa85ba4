/*
 * Decides whether a D-Bus session bus can be reached. The environment and file tests come through
 * a probe, so the decision can be checked against a made-up environment. systemSessionBusProbe
 * fills the probe from getenv, lstat, stat and access. sessionBusReachable tries each way in turn
 * and stops at the first one that answers.
 */
#include "gui/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace velund::gui {

SessionBusProbe systemSessionBusProbe() {
    SessionBusProbe probe;
    probe.variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
    probe.exists = [](const std::string& path) {
        struct stat st {};
        // lstat is used, so a dangling symbolic link at the path still counts as something there.
        return ::lstat(path.c_str(), &st) == 0;
    };
    probe.executable = [](const std::string& path) {
        struct stat st {};
        // Only a regular file the process may execute counts; a directory named dbus-launch does
        // not.
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
               ::access(path.c_str(), X_OK) == 0;
    };
    return probe;
}

bool sessionBusReachable(const SessionBusProbe& probe) {
    if (probe.variable("DBUS_SESSION_BUS_ADDRESS")) return true;
    if (const auto runtime = probe.variable("XDG_RUNTIME_DIR"))
        if (probe.exists(*runtime + "/bus")) return true;
    // Autolaunch: dbus-launch for the X display.
    const auto display = probe.variable("DISPLAY");
    // Autolaunch needs an X display, so an unset or empty DISPLAY ends the search as unreachable.
    if (!display || display->empty()) return false;
    if (probe.variable("DBUS_TEST_DBUS_LAUNCH")) return true;
    if (probe.executable("/usr/bin/dbus-launch")) return true;
    // As execvp searches: the PATH, or its default without one; an empty
    // entry is the current folder.
    const std::string path = probe.variable("PATH").value_or("/bin:/usr/bin");
    // For example, PATH "/a::/b" tries /a/dbus-launch, ./dbus-launch and /b/dbus-launch. A
    // trailing colon adds the current folder as the last place tried.
    std::string_view rest = path;
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        const std::string dir = folder.empty() ? std::string(".") : std::string(folder);
        if (probe.executable(dir + "/dbus-launch")) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace velund::gui
