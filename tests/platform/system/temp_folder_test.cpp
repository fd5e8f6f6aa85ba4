/*
 * Checks TempFolder. Each instance makes its own folder with mode 0700 under TMPDIR, or under /tmp
 * when TMPDIR names no existing folder. It builds paths only for plain file names and removes the
 * folder with its files on destruction. A move hands that duty to the new object. ScopedTmpDir
 * swaps TMPDIR for one test.
 */
#include "platform/system/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace velund {
namespace {

namespace fs = std::filesystem;

// Points TMPDIR at a folder of the test for its lifetime.
class ScopedTmpDir {
  public:
    explicit ScopedTmpDir(const fs::path& dir) {
        // The previous value is saved so the destructor can choose between restoring TMPDIR and
        // unsetting it.
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", dir.c_str(), 1);
    }
    ~ScopedTmpDir() {
        if (old_) {
            ::setenv("TMPDIR", old_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

  private:
    std::optional<std::string> old_;
};

TEST(TempFolder, PrivateFolderUnderTmpdirRemovedWithItsFiles) {
    TempFolder outer;  // a scratch root for this test
    // outer is made before TMPDIR changes, so it sits under the real root, and it is destroyed
    // after env has restored TMPDIR.
    ScopedTmpDir env(outer.path());
    fs::path inner;
    {
        TempFolder folder;
        inner = folder.path();
        EXPECT_EQ(inner.parent_path(), outer.path());
        struct stat st {};
        ASSERT_EQ(::stat(inner.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        std::ofstream(folder.file("velundundo1.bmp")) << "x";
        EXPECT_TRUE(fs::exists(inner / "velundundo1.bmp"));
    }
    EXPECT_FALSE(fs::exists(inner));
}

TEST(TempFolder, TwoFoldersAreDistinctAndMovingHandsOverOwnership) {
    TempFolder a, b;
    EXPECT_NE(a.path(), b.path());
    const fs::path p = a.path();
    TempFolder c(std::move(a));
    EXPECT_EQ(c.path(), p);
    // The moved-from object reports an empty path; the folder goes only when its last owner, gone,
    // is destroyed.
    EXPECT_TRUE(a.path().empty());
    { TempFolder gone(std::move(c)); }
    EXPECT_FALSE(fs::exists(p));
}

TEST(TempFolder, OnlyPlainFileNames) {
    TempFolder folder;
    EXPECT_EQ(folder.file("velundnew"), folder.path() / "velundnew");
    for (const char* bad : {"", ".", "..", "../velundnew", "a/b", "/etc/passwd"}) {
        EXPECT_THROW(folder.file(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(folder.file(std::string_view("a\0b", 3)), std::invalid_argument);
}

TEST(TempFolder, MissingTmpdirFallsBackToTmp) {
    ScopedTmpDir env("/nonexistent-velund-folder");
    EXPECT_EQ(TempFolder::systemTempRoot(), fs::path("/tmp"));
    TempFolder folder;
    EXPECT_EQ(folder.path().parent_path(), fs::path("/tmp"));
}

}  // namespace
}  // namespace velund
