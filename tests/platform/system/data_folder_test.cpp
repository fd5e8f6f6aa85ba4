#include "platform/system/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/system/temp_folder.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

// Runs the test in another working folder, restored afterwards.
class ScopedWorkingFolder {
  public:
    explicit ScopedWorkingFolder(const fs::path& folder) : old_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~ScopedWorkingFolder() { fs::current_path(old_); }

  private:
    fs::path old_;
};

TEST(DataFolder, FoundFromTheProgramsOwnPath) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;  // made under the test's folder
        const char* program;
        const char* expected;
    };
    const Case cases[] = {
        {"installed", {"usr/bin", "usr/share/velund"}, "usr/bin/velund", "usr/share/velund"},
        {"build tree",
         {"build/gui", "build/cli", "build/share/velund"},
         "build/cli/velund-render",
         "build/share/velund"},
        // Nothing there yet: the installed place, not the working folder.
        {"missing", {"opt/bin"}, "opt/bin/velund", "opt/share/velund"},
        // A file of that name is no folder.
        {"file in the way", {"p/bin", "p/share"}, "p/bin/velund", "p/share/velund"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        for (const char* folder : c.folders)
            fs::create_directories(root.path() / folder);
        if (std::string(c.name) == "file in the way")
            std::ofstream(root.path() / "p/share/velund") << "x";
        // A data folder in the working folder is never taken.
        fs::create_directories(root.path() / "work/share/velund");
        ScopedWorkingFolder working(root.path() / "work");
        EXPECT_EQ(dataFolderFor(root.path() / c.program), root.path() / c.expected);
    }
}

TEST(DataFolder, OfTheRunningProgramFollowsItsPath) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(dataFolder(), dataFolderFor(self));
    TempFolder elsewhere;
    ScopedWorkingFolder working(elsewhere.path());
    EXPECT_EQ(dataFolder(), dataFolderFor(self));
}

}  // namespace
}  // namespace velund
