// The names of the files in a folder, sorted: what the undo tests look at.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velund::test {

inline std::vector<std::string> snapshotFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace velund::test
