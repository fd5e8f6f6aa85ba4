// Undo of raster changes as the page runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "page_fixture.h"

#include "snapshot_files.h"

namespace velund {
namespace {

namespace fs = std::filesystem;
using testing::PageFixture;

using test::snapshotFiles;

TEST(UndoSnapshots, ToolsKeepFilesUndoRestoresExactlyAndCreationDeletesThem) {
    PageFixture f;
    f.create(300);
    const Bitmap rendered = f.page.raster();
    EXPECT_FALSE(f.page.undoVisible());

    f.page.SpeedButton34Click();  // negative
    EXPECT_EQ(snapshotFiles(f.folder.path()), (std::vector<std::string>{"velundundo1.bmp"}));
    EXPECT_TRUE(f.page.undoVisible());
    const Bitmap negated = f.page.raster();
    f.page.SpeedButton40Click();  // mirror
    f.page.directionClick(Direction::Left, f.settings, f.ink);
    EXPECT_EQ(f.snapshots.count(), 3);

    f.page.SpeedButton32Click();
    f.page.SpeedButton32Click();
    EXPECT_EQ(f.page.raster(), negated);
    EXPECT_TRUE(f.page.SpeedButton32Click());
    // Exactly: the background 0xFDFDFD and white stay apart, the format stays.
    EXPECT_EQ(f.page.raster(), rendered);
    EXPECT_EQ(f.page.raster().format(), PixelFormat::Rgb16);
    EXPECT_FALSE(f.page.undoVisible());
    EXPECT_FALSE(f.page.SpeedButton32Click());
    EXPECT_TRUE(snapshotFiles(f.folder.path()).empty());

    f.page.SpeedButton34Click();
    f.page.SpeedButton34Click();
    EXPECT_EQ(snapshotFiles(f.folder.path()),
              (std::vector<std::string>{"velundundo1.bmp", "velundundo2.bmp"}));
    f.create(250);
    EXPECT_TRUE(snapshotFiles(f.folder.path()).empty());
    EXPECT_EQ(f.snapshots.count(), 0);
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(UndoSnapshots, FailedSnapshotAbandonsTheToolWithItsMessage) {
    TempFolder folder;
    testing::RecordingSink messages;
    ProgressReporter progress;
    RandomGenerator random(1);
    SnapshotCodec failing = SnapshotCodec::bmp24();
    failing.write = [](const Bitmap&, const fs::path&) { throw SnapshotError("Disk full"); };
    UndoSnapshots snapshots(folder, failing);
    RasterPage page({messages, progress, random, snapshots});
    ASSERT_EQ(page.SpeedButton3Click(true, testing::drawSeal), CreateResult::Created);
    const Bitmap before = page.raster();
    page.SpeedButton40Click();
    page.angleBox().setText("30", messages);
    page.SpeedButton30Click();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Disk full", "Disk full"}));
    EXPECT_EQ(page.raster(), before);
    EXPECT_EQ(snapshots.count(), 0);
    EXPECT_FALSE(page.undoVisible());
}

TEST(UndoSnapshots, UndeletableSnapshotEndsCreationWithTheIoMessage) {
    PageFixture f;
    f.create(250);
    f.page.SpeedButton34Click();
    f.page.SpeedButton34Click();
    // Snapshot 1 becomes something that cannot be deleted: a folder with a file.
    const fs::path first = f.folder.file("velundundo1.bmp");
    fs::remove(first);
    fs::create_directory(first);
    std::ofstream(first / "x") << "x";
    EXPECT_EQ(f.page.SpeedButton3Click(true, testing::drawSeal), CreateResult::SnapshotsNotDeleted);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_FALSE(f.messages.shown[0].empty());
    EXPECT_EQ(f.snapshots.count(), 1);  // the newest went, the count names the rest
    EXPECT_FALSE(fs::exists(f.folder.file("velundundo2.bmp")));
}

}  // namespace
}  // namespace velund
