#include "platform/system/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/system/file_io.h"
#include "platform/system/temp_folder.h"
#include "tests/support/child_process.h"

namespace velund {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        out.insert(entry.path().filename().string());
    return out;
}

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(AtomicFile, WritesANewFileWithTheUsualRights) {
    TempFolder folder;
    const fs::path target = folder.file("out.png");
    writeFileAtomically(target, bytesOf("picture"));
    EXPECT_EQ(contents(target), "picture");
    EXPECT_EQ(names(folder.path()), std::set<std::string>{"out.png"});
    // The rights a file created the ordinary way gets.
    std::ofstream(folder.file("plain")) << "x";
    EXPECT_EQ(modeOf(target), modeOf(folder.file("plain")));
}

TEST(AtomicFile, ReplacesAFileAndKeepsItsRights) {
    TempFolder folder;
    const fs::path target = folder.file("seal.bmp");
    std::ofstream(target) << "an older and longer content";
    ::chmod(target.c_str(), 0640);
    writeFileAtomically(target, bytesOf("new"));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(names(folder.path()), std::set<std::string>{"seal.bmp"});
}

TEST(AtomicFile, WritesThroughALink) {
    TempFolder folder;
    std::ofstream(folder.file("real.png")) << "old";
    fs::create_symlink(folder.file("real.png"), folder.file("link.png"));
    writeFileAtomically(folder.file("link.png"), bytesOf("new"));
    EXPECT_TRUE(fs::is_symlink(folder.file("link.png")));
    EXPECT_EQ(contents(folder.file("real.png")), "new");
}

// Failures name the path once, give the reason, leave whatever was there and
// no new file behind.
TEST(AtomicFile, FailuresLeaveEverythingAsItWas) {
    TempFolder folder;
    fs::create_directory(folder.file("sub"));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    std::ofstream(folder.file("file")) << "old";
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        {folder.file("missing") / "out.png", "no such folder"},
        {folder.file("sub"), "is a folder"},
        {folder.file("pipe"), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {folder.file("file") / "out.png", "a part of the path is not a folder"},
    };
    const std::set<std::string> before = names(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            writeFileAtomically(c.path, bytesOf("new"));
            ADD_FAILURE() << "written";
        } catch (const IoError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(e.describe(), "cannot write " + c.path.string() + ": " + c.reason);
        }
    }
    EXPECT_EQ(names(folder.path()), before);
    EXPECT_TRUE(fs::is_empty(folder.file("sub")));
    EXPECT_EQ(contents(folder.file("file")), "old");
}

// A write that runs out of room, here a file size limit of 16 KiB set in a
// child process (as a full disk would stop it, but without one): the old file
// stays byte for byte, and the new one is gone.
TEST(AtomicFile, AWriteThatRunsOutOfRoomLeavesThePreviousFile) {
    TempFolder folder;
    const fs::path target = folder.file("seal.png");
    std::string old(3000, '\0');
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>(i * 7);
    std::ofstream(target, std::ios::binary) << old;

    const test::ChildResult child = test::runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        const struct rlimit limit { 16 << 10, 16 << 10 };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        try {
            writeFileAtomically(target, Bytes(100 << 10, 0x55));
        } catch (const IoError& e) {
            return e.reason() == "file too large" ? 0 : 11;
        }
        return 12;
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.status, 0);
    EXPECT_EQ(contents(target), old);
    EXPECT_EQ(names(folder.path()), std::set<std::string>{"seal.png"});
}

// A link as output is followed only when it is the user's own link in a
// folder only the user can write to. In a shared sticky folder (as /tmp is)
// anyone could have planted it: the write is refused and the file it leads
// to stays byte for byte. (Run as root, the planted links belong to
// "nobody", as one planted by another user would.)
TEST(AtomicFile, LinksPlantedInSharedFoldersAreNotFollowed) {
    TempFolder elsewhere;
    const fs::path victim = elsewhere.file("secret");
    const std::string secret = std::string("owner-only\0bytes", 16);
    std::ofstream(victim, std::ios::binary) << secret;
    ::chmod(victim.c_str(), 0600);
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;

    struct Case {
        const char* name;
        mode_t folderMode;
        bool plantedByOther;  // only where the test runs as root
        bool followed;
    };
    const Case cases[] = {
        {"own link, own folder", 0700, false, true},
        {"own link, sticky shared folder", 01777, false, false},
        {"own link, folder others can write", 0777, false, false},
        {"planted link, sticky shared folder", 01777, true, false},
        {"planted link, own folder", 0700, true, false},
    };
    for (const Case& c : cases) {
        if (c.plantedByOther && !root) continue;
        SCOPED_TRACE(c.name);
        TempFolder shared;
        ASSERT_EQ(::chmod(shared.path().c_str(), c.folderMode), 0);
        const fs::path link = shared.file("out.png");
        fs::create_symlink(victim, link);
        if (c.plantedByOther) {
            ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);
        }
        try {
            writeFileAtomically(link, bytesOf("seal"));
            EXPECT_TRUE(c.followed) << "written through the link";
        } catch (const IoError& e) {
            EXPECT_FALSE(c.followed) << e.describe();
            EXPECT_EQ(e.describe(), "cannot write " + link.string() +
                                        ": is a link that someone else could have made");
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(names(shared.path()), std::set<std::string>{"out.png"});
        if (c.followed) {
            EXPECT_EQ(contents(victim), "seal");
            std::ofstream(victim, std::ios::binary | std::ios::trunc) << secret;
        } else {
            EXPECT_EQ(contents(victim), secret);
            EXPECT_EQ(modeOf(victim), 0600u);
        }
    }
}

}  // namespace
}  // namespace velund
