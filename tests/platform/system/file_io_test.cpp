/*
 * Checks readFileBytes and the IoError it throws. A file's bytes come back as a string. A failure
 * carries a short what(), a reason(), the path as given, and describe() in the form "cannot read
 * <path>: <reason>". ioErrorFromErrno turns system error numbers into the same words, for either
 * reading or writing. errorReason gives an IoError's reason and any other exception's message.
 */
#include "platform/system/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/system/temp_folder.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

TEST(FileIo, ReadsBytesAndReportsFailures) {
    TempFolder folder;
    const auto file = folder.file("data.bin");
    // The explicit length keeps the embedded NUL and the 0xFF byte in the test data.
    const std::string bytes("a\0b\xFF", 4);
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(readFileBytes(file), bytes);
    try {
        readFileBytes(folder.file("missing.rtf"));
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path().filename(), "missing.rtf");
        EXPECT_EQ(e.describe(),
                  "cannot read " + folder.file("missing.rtf").string() + ": no such file");
    }
}

// Only regular files are read. A named pipe without a writer would block a
// plain open() for ever; it is refused at once.
TEST(FileIo, InputsOtherThanRegularFilesAreRefused) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    std::ofstream(folder.file("file.txt")) << "text";
    // A link back to the test folder itself, which must be refused as a folder.
    fs::create_directory_symlink(folder.path(), folder.file("folder-link"));
    fs::create_symlink(folder.file("file.txt"), folder.file("file-link"));
    fs::create_symlink(folder.file("nowhere"), folder.file("dangling-link"));
    struct Case {
        fs::path path;
        const char* text;    // what()
        const char* reason;  // reason(), empty when the file is read
    };
    // Links are followed, so the file link reads, the folder link counts as a folder, and the
    // dangling link counts as missing. A path through a regular file reports "a part of the path
    // is not a folder" under the text "File not found".
    const Case cases[] = {
        {folder.file("file.txt"), "", ""},
        {folder.file("file-link"), "", ""},
        {folder.path(), "File access denied", "is a folder"},
        {folder.file("folder-link"), "File access denied", "is a folder"},
        {folder.file("pipe"), "File access denied", "is not a regular file"},
        {"/dev/null", "File access denied", "is not a regular file"},
        {folder.file("missing"), "File not found", "no such file"},
        {folder.file("dangling-link"), "File not found", "no such file"},
        {folder.file("file.txt") / "inside", "File not found",
         "a part of the path is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            EXPECT_EQ(readFileBytes(c.path), "text");
            // A read that succeeds is correct only for cases whose reason is empty.
            EXPECT_STREQ(c.reason, "") << "read";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.text);
            EXPECT_EQ(e.reason(), c.reason);
            // The error keeps the path exactly as it was passed, links included.
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

TEST(FileIo, ErrorsOfTheSystemInTheProgramsWords) {
    struct Case {
        int errnum;
        const char* text;
        const char* readReason;
        const char* writeReason;
    };
    // Only ENOENT reads differently for the two directions: a missing file when reading, a missing
    // folder when writing.
    const Case cases[] = {
        {ENOENT, "File not found", "no such file", "no such folder"},
        {EACCES, "File access denied", "permission denied", "permission denied"},
        {EROFS, "File access denied", "read-only file system", "read-only file system"},
        {EISDIR, "File access denied", "is a folder", "is a folder"},
        {ENOSPC, "Disk full", "disk full", "disk full"},
    };
    for (const Case& c : cases) {
        const IoError read = ioErrorFromErrno(c.errnum, "in.png");
        // IoAccess::Write selects the "cannot write" wording; without it the error reads as
        // "cannot read".
        const IoError write = ioErrorFromErrno(c.errnum, "out.png", IoAccess::Write);
        EXPECT_STREQ(read.what(), c.text);
        EXPECT_STREQ(write.what(), c.text);
        EXPECT_EQ(read.describe(), std::string("cannot read in.png: ") + c.readReason);
        EXPECT_EQ(write.describe(), std::string("cannot write out.png: ") + c.writeReason);
    }
    // Errors of other kinds keep their message.
    EXPECT_EQ(errorReason(std::runtime_error("Picture too large")), "Picture too large");
    // For an IoError, errorReason gives reason(), not the shorter what().
    EXPECT_EQ(errorReason(ioErrorFromErrno(EROFS, "x")), "read-only file system");
}

}  // namespace
}  // namespace velund
