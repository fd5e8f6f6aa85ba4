#include "platform/system/file_io.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/temp_folder.h"

namespace velund {
namespace {

TEST(FileIo, ReadsBytesAndReportsFailures) {
    TempFolder folder;
    const auto file = folder.file("data.bin");
    const std::string bytes("a\0b\xFF", 4);
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(readFileBytes(file), bytes);
    try {
        readFileBytes(folder.file("missing.rtf"));
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path().filename(), "missing.rtf");
    }
    EXPECT_THROW(readFileBytes(folder.path()), IoError);
}

}  // namespace
}  // namespace velund
