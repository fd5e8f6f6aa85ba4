#include "platform/system/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velund {

std::filesystem::path TempFolder::systemTempRoot() {
    if (const char* env = std::getenv("TMPDIR"); env != nullptr && env[0] == '/') {
        std::error_code ec;
        if (std::filesystem::is_directory(env, ec)) return env;
    }
    return "/tmp";
}

TempFolder::TempFolder() {
    std::string pattern = (systemTempRoot() / "velund-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp creates the folder with mode 0700.
    if (::mkdtemp(buffer.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot create the temporary folder " + pattern);
    }
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    remove();
}

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
    if (this != &other) {
        remove();
        path_ = std::exchange(other.path_, {});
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
}

}  // namespace velund
