// Whether the desktop's D-Bus session bus can be reached, found the way
// libdbus finds it: the address in DBUS_SESSION_BUS_ADDRESS; else the user
// bus socket $XDG_RUNTIME_DIR/bus; else the bus that dbus-launch finds or
// starts for the X display ("autolaunch", only with DISPLAY set and a
// dbus-launch installed, in /usr/bin or on the PATH).
//
// The window asks for the bus before it shows: the accessibility bridge
// (for screen readers) and the desktop's global menu live on it. With no
// address, libdbus would run dbus-launch in a child process of the whole
// program, and wait for it, even when there is no dbus-launch to run; the
// designer tells it instead that there is no bus (kNoSessionBus), which ends
// the same way: no bridge, the window's own menu bar (which it then keeps
// without asking for a desktop menu bar). Any doubt (a variable
// set, something at the socket's path, a dbus-launch found) counts as
// reachable.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velund::gui {

// An address libdbus refuses at once, without trying to connect.
inline constexpr const char* kNoSessionBus = "disabled:";

struct SessionBusProbe {
    // An environment variable; none when unset.
    std::function<std::optional<std::string>(const char*)> variable;
    // Whether anything is at this path.
    std::function<bool(const std::string&)> exists;
    // Whether this path is a file the process may run.
    std::function<bool(const std::string&)> executable;
};

// The process's own environment and file system.
SessionBusProbe systemSessionBusProbe();

bool sessionBusReachable(const SessionBusProbe& probe = systemSessionBusProbe());

}  // namespace velund::gui
