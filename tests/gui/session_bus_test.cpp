// The session bus looked for as libdbus looks for it: the designer tells
// libdbus there is none only when none can be reached.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gui/session_bus.h"

namespace velund::gui {
namespace {

// A fake system that the probe's three callbacks read: environment variables, paths that exist,
// and paths that may run. The lambdas capture `this`, so a probe must not outlive its Machine.
struct Machine {
    std::map<std::string, std::string> variables;
    std::set<std::string> paths;        // anything there
    std::set<std::string> executables;  // programs that may run

    SessionBusProbe probe() const {
        SessionBusProbe p;
        p.variable = [this](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        };
        p.exists = [this](const std::string& path) { return paths.count(path) > 0; };
        p.executable = [this](const std::string& path) { return executables.count(path) > 0; };
        return p;
    }
};

TEST(SessionBus, ReachableExactlyWhenLibdbusCouldReachOne) {
    // The base X session: a display, the runtime folder /run/user/1000 and a two-entry PATH.
    const std::map<std::string, std::string> x11 = {{"DISPLAY", ":0"},
                                                    {"XDG_RUNTIME_DIR", "/run/user/1000"},
                                                    {"PATH", "/usr/local/bin:/usr/bin"}};
    // Copies the base and adds or overrides variables. For example, with({{"DISPLAY", ""}}) keeps
    // the runtime folder and PATH but empties DISPLAY.
    auto with = [&x11](std::map<std::string, std::string> more) {
        std::map<std::string, std::string> v = x11;
        for (auto& [name, value] : more)
            v[name] = value;
        return v;
    };
    // The user bus counts only as XDG_RUNTIME_DIR + "/bus", so /run/user/0/bus does not count for
    // /run/user/1000. An empty PATH entry stands for "./". With no PATH, /bin and /usr/bin are
    // searched. dbus-launch counts only with a non-empty DISPLAY. A set bus address counts even
    // when empty, and so does a set DBUS_TEST_DBUS_LAUNCH.
    const struct {
        const char* machine;
        Machine m;
        bool reachable;
    } cases[] = {
        {"an X session without a bus or dbus-launch", {x11, {}, {}}, false},
        {"the address given",
         {with({{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/bus"}}), {}, {}},
         true},
        {"an empty address given: left to libdbus",
         {with({{"DBUS_SESSION_BUS_ADDRESS", ""}}), {}, {}},
         true},
        {"the user bus socket", {x11, {"/run/user/1000/bus"}, {}}, true},
        {"a socket in another runtime folder", {x11, {"/run/user/0/bus"}, {}}, false},
        {"dbus-launch where libdbus was built to find it",
         {x11, {}, {"/usr/bin/dbus-launch"}},
         true},
        {"dbus-launch on the PATH", {x11, {}, {"/usr/local/bin/dbus-launch"}}, true},
        {"dbus-launch off the PATH", {x11, {}, {"/opt/dbus/bin/dbus-launch"}}, false},
        {"dbus-launch in the current folder, named by an empty PATH entry",
         {with({{"PATH", "/usr/local/bin::/usr/bin"}}), {}, {"./dbus-launch"}},
         true},
        {"no PATH: execvp's own /bin:/usr/bin",
         {{{"DISPLAY", ":0"}}, {}, {"/bin/dbus-launch"}},
         true},
        {"dbus-launch but no X display to start a bus for",
         {{{"PATH", "/usr/bin"}}, {}, {"/usr/bin/dbus-launch"}},
         false},
        {"an empty DISPLAY", {with({{"DISPLAY", ""}}), {}, {"/usr/bin/dbus-launch"}}, false},
        {"libdbus's test launcher named", {with({{"DBUS_TEST_DBUS_LAUNCH", "/x"}}), {}, {}}, true},
        {"no runtime folder, no dbus-launch",
         {{{"DISPLAY", ":0"}, {"PATH", "/usr/bin"}}, {}, {}},
         false},
    };
    // Each case's description is streamed into the failure message, so a mismatch names the
    // machine.
    for (const auto& c : cases)
        EXPECT_EQ(sessionBusReachable(c.m.probe()), c.reachable) << c.machine;
}

}  // namespace
}  // namespace velund::gui
