#include "platform/system/exit_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/system/atomic_file.h"
#include "platform/system/temp_folder.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

std::string leftIn(const fs::path& folder) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder))
        names += entry.path().filename().string() + " ";
    return names;
}

bool isEmptyFolder(const fs::path& folder) {
    return fs::is_directory(folder) && fs::is_empty(folder);
}

// A scratch folder made without registering it.
class Scratch {
  public:
    Scratch() {
        std::string pattern = (TempFolder::systemTempRoot() / "velund-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A program stopped by any of the four signals removes its private folder
// (with the owner record and a template in it) and the output file it was
// writing, and then ends by the signal. Each run is a child process that
// makes them under a scratch TMPDIR, reports ready and waits to be stopped.
TEST(ExitSignals, EachSignalRemovesThePrivateFolderAndTheFileBeingWritten) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        // Not a TempFolder: the child inherits this process's registered
        // paths and would remove the scratch folder with its own.
        Scratch scratch;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::setenv("TMPDIR", scratch.path().c_str(), 1);
            installExitSignals();
            TempFolder own(TempFolder::Owner::Recorded);
            std::ofstream(own.file("velundnew")) << "template";
            // An output file being written: registered as the writer does.
            const fs::path partial = scratch.path() / ".out.png.Ab12Cd";
            std::ofstream(partial) << "half";
            ExitCleanup writing(partial, false);
            (void)!::write(ready[1], "r", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        EXPECT_FALSE(isEmptyFolder(scratch.path()));
        ASSERT_EQ(::kill(pid, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(isEmptyFolder(scratch.path())) << leftIn(scratch.path());
    }
}

// Only what is registered goes; a released path stays. (A scratch folder
// that is not registered itself.)
TEST(ExitSignals, ReleasedPathsStay) {
    Scratch scratch;
    const fs::path kept = scratch.path() / "kept";
    std::ofstream(kept) << "x";
    {
        ExitCleanup cleanup(kept, false);
        cleanup.release();
    }
    const fs::path gone = scratch.path() / "gone";
    std::ofstream(gone) << "x";
    ExitCleanup cleanup(gone, false);
    removeRegisteredPaths();
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(gone));
}

// At start-up the designer removes the private folders of processes that no
// longer exist, and nothing else.
TEST(TempFolderStale, OnlyFoldersOfDeadOwnersAreRemoved) {
    TempFolder root;
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const auto folder = [&](const std::string& name, const std::string& owner) {
        fs::create_directory(root.file(name));
        if (!owner.empty()) std::ofstream(root.file(name) / TempFolder::kOwnerFile) << owner;
        std::ofstream(root.file(name) / "velundnew") << "template";
    };
    folder("velund-dead01", std::to_string(dead));
    folder("velund-alive1", "1");
    folder("velund-mine01", std::to_string(::getpid()));
    folder("velund-noown1", "");
    folder("velund-junk01", "not a number");
    folder("other-dead01", std::to_string(dead));
    fs::create_directory(root.file("target"));
    std::ofstream(root.file("target") / TempFolder::kOwnerFile) << dead;
    fs::create_directory_symlink(root.file("target"), root.file("velund-link01"));

    EXPECT_EQ(TempFolder::removeStaleFolders(root.path()), 1);
    EXPECT_FALSE(fs::exists(root.file("velund-dead01")));
    for (const char* kept : {"velund-alive1", "velund-mine01", "velund-noown1", "velund-junk01",
                             "other-dead01", "target", "velund-link01"}) {
        EXPECT_TRUE(fs::exists(root.file(kept))) << kept;
    }
}

TEST(TempFolderStale, AProgramsOwnFolderRecordsItsProcess) {
    TempFolder root;
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", root.path().c_str(), 1);
    {
        TempFolder own(TempFolder::Owner::Recorded);
        std::ifstream record(own.file(TempFolder::kOwnerFile));
        long pid = 0;
        record >> pid;
        EXPECT_EQ(pid, ::getpid());
    }
    if (old) {
        ::setenv("TMPDIR", saved.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace velund
