#include "platform/system/library_module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/system/temp_folder.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

TEST(ModuleFolder, FoundFromTheProgramsOwnPathNeverTheWorkingFolder) {
    TempFolder root;
    fs::create_directories(root.path() / "build/cli");
    fs::create_directories(root.path() / "build/tests");
    fs::create_directories(root.path() / "build/lib/velund");
    fs::create_directories(root.path() / "opt/bin");
    fs::create_directories(root.path() / "work/lib/velund");
    const fs::path old = fs::current_path();
    fs::current_path(root.path() / "work");
    // The programs and the test programs of a build tree share one folder.
    EXPECT_EQ(moduleFolderFor(root.path() / "build/cli/velund-render"),
              root.path() / "build/lib/velund");
    EXPECT_EQ(moduleFolderFor(root.path() / "build/tests/test_stamp"),
              root.path() / "build/lib/velund");
    // Nothing installed: still a folder beside the program, not "work".
    const fs::path missing = moduleFolderFor(root.path() / "opt/bin/velund");
    EXPECT_EQ(missing.string().rfind((root.path() / "opt").string(), 0), 0u) << missing;
    fs::current_path(old);
}

TEST(ModuleFolder, OfTheRunningProgramFollowsItsPath) {
    EXPECT_EQ(moduleFolder(), moduleFolderFor(fs::read_symlink("/proc/self/exe")));
}

// What the user is told when a module cannot be used: every message names
// the file and says why, and nothing crashes.
TEST(ModuleEntry, RefusalsNameTheFileAndTheReason) {
    TempFolder folder;
    std::ofstream(folder.path() / "text.so") << "not a shared object\n";
    fs::create_directory(folder.path() / "folder.so");
    // A real shared object that is no module of ours.
    for (const char* lib :
         {"/lib/x86_64-linux-gnu/libz.so.1", "/usr/lib/x86_64-linux-gnu/libz.so.1",
          "/lib64/libz.so.1", "/usr/lib/libz.so.1"})
        if (fs::exists(lib)) {
            fs::create_symlink(lib, folder.path() / "other.so");
            break;
        }
    struct Case {
        const char* file;
        std::vector<std::string> says;
    };
    const std::vector<Case> cases = {
        {"absent.so", {"cannot load", "absent.so", "no such file"}},
        {"text.so", {"cannot load", "text.so"}},
        {"folder.so", {"cannot load", "folder.so", "no such file"}},
        {"other.so", {"other.so", "is not a module of this program", "velund_entry"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (std::string(c.file) == "other.so" && !fs::exists(folder.path() / "other.so")) continue;
        // Asked twice: the second answer is the same refusal, not a crash.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                moduleEntry(folder.path(), c.file, "velund_entry");
                ADD_FAILURE() << "loaded";
            } catch (const ModuleError& e) {
                const std::string text = e.what();
                for (const std::string& part : c.says)
                    EXPECT_NE(text.find(part), std::string::npos) << text;
                EXPECT_EQ(text.find('\n'), std::string::npos) << text;
            }
        }
    }
    EXPECT_THROW(moduleEntry(fs::path(), "any.so", "velund_entry"), ModuleError);
}

TEST(ModuleEntry, AModuleFromAnotherBuildIsRefused) {
    EXPECT_NO_THROW(checkModuleRevision("pdfstamp.so", 3, 3));
    try {
        checkModuleRevision("pdfstamp.so", 2, 3);
        ADD_FAILURE() << "accepted";
    } catch (const ModuleError& e) {
        EXPECT_STREQ(e.what(),
                     "pdfstamp.so is from another build of this program (interface 2, expected 3; "
                     "reinstall velund)");
    }
}

}  // namespace
}  // namespace velund
