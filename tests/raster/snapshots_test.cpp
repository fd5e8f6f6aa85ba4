#include "raster/snapshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/temp_folder.h"

#include "snapshot_files.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

using test::snapshotFiles;

TEST(UndoSnapshots, OldestAreDroppedBeyondTheLimit) {
    TempFolder folder;
    UndoSnapshots s(folder, SnapshotCodec::bmp24(), 3);
    for (int i = 1; i <= 5; ++i)
        s.push(Bitmap(4, 3, PixelFormat::Rgb16, static_cast<Color>(i)));
    EXPECT_EQ(s.count(), 3);
    EXPECT_EQ(snapshotFiles(folder.path()),
              (std::vector<std::string>{"velundundo1.bmp", "velundundo2.bmp", "velundundo3.bmp"}));
    Bitmap b;
    for (Color expected : {5u, 4u, 3u}) {
        ASSERT_TRUE(s.undo(b));
        EXPECT_EQ(b, Bitmap(4, 3, PixelFormat::Rgb32, expected));
    }
    EXPECT_FALSE(s.undo(b));
}

TEST(UndoSnapshots, CodecRoundTripAndDamagedFiles) {
    TempFolder folder;
    const SnapshotCodec codec = SnapshotCodec::bmp24();
    const fs::path file = folder.file("velundundo1.bmp");
    Bitmap b(5, 3, PixelFormat::Rgb16);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            b.setPixel(x, y, static_cast<Color>(0x010203 * (x + 5 * y) + 0xFD));
    codec.write(b, file);
    EXPECT_EQ(fs::file_size(file), 54u + 3 * 16);  // rows of 15 bytes padded to 16
    Bitmap back = codec.read(file);
    back.setFormat(PixelFormat::Rgb16);
    EXPECT_EQ(back, b);

    const std::string whole = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    auto damaged = [&](std::string bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    };
    EXPECT_THROW(codec.read(damaged(whole.substr(0, 60))), SnapshotError);  // truncated
    EXPECT_THROW(codec.read(damaged(whole.substr(0, 20))), SnapshotError);  // no header
    std::string badMagic = whole;
    badMagic[0] = 'X';
    EXPECT_THROW(codec.read(damaged(badMagic)), SnapshotError);
    std::string huge = whole;
    huge[21] = '\x7F';  // width far beyond any raster
    EXPECT_THROW(codec.read(damaged(huge)), SnapshotError);
    try {
        codec.read(folder.file("missing.bmp"));
        FAIL();
    } catch (const SnapshotError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

}  // namespace
}  // namespace velund
