#include "platform/system/library_module.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/system/program_path.h"

#ifndef VELUND_MODULES_FROM_BIN
#define VELUND_MODULES_FROM_BIN "../lib/velund"
#endif

namespace velund {

namespace fs = std::filesystem;

fs::path moduleFolderFor(const fs::path& executable) {
    // The build tree: each program one folder below the build folder.
    return folderBesideProgram(executable, VELUND_MODULES_FROM_BIN, "../lib/velund");
}

fs::path moduleFolder() {
    const fs::path self = runningProgram();
    // Without the program's own path there is no folder to trust.
    if (self.empty()) return {};
    return moduleFolderFor(self);
}

namespace {

struct Loaded {
    void* handle = nullptr;
    std::string error;  // why the module could not be loaded, when handle is null
};

std::mutex& modulesMutex() {
    static std::mutex m;
    return m;
}

// Every module loaded or refused so far, by its full path.
std::map<std::string, Loaded>& modules() {
    static std::map<std::string, Loaded> m;
    return m;
}

std::string dlerrorText() {
    const char* e = dlerror();
    return e ? e : "unknown error";
}

}  // namespace

void* moduleEntry(const fs::path& folder, const std::string& file, const char* entry) {
    const std::lock_guard lock(modulesMutex());
    if (folder.empty())
        throw ModuleError("cannot load " + file + ": the program's own folder is unknown");
    const fs::path path = folder / file;
    auto [it, fresh] = modules().try_emplace(path.string());
    Loaded& loaded = it->second;
    if (fresh) {
        std::error_code error;
        if (!fs::is_regular_file(path, error)) {
            loaded.error = "cannot load " + path.string() + ": no such file (reinstall velund)";
        } else {
            // RTLD_NOW: a module whose libraries are missing fails here, with
            // their names, rather than at its first call.
            loaded.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!loaded.handle)
                loaded.error = "cannot load " + path.string() + ": " + dlerrorText();
        }
    }
    if (!loaded.handle) throw ModuleError(loaded.error);
    dlerror();
    void* address = dlsym(loaded.handle, entry);
    if (!address)
        throw ModuleError(path.string() + " is not a module of this program: it has no " + entry);
    return address;
}

void* moduleEntry(const std::string& file, const char* entry) {
    return moduleEntry(moduleFolder(), file, entry);
}

void checkModuleRevision(const std::string& file, int found, int expected) {
    if (found != expected)
        throw ModuleError(file + " is from another build of this program (interface " +
                          std::to_string(found) + ", expected " + std::to_string(expected) +
                          "; reinstall velund)");
}

}  // namespace velund
