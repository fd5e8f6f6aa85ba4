// Undo of raster changes as the page runs it.
#include <gtest/gtest.h>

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
    const SpeedButton& undo = f.get<SpeedButton>("SpeedButton32");
    EXPECT_EQ(undo.caption(), "Undo");
    f.create(300);
    const Bitmap rendered = f.raster();
    EXPECT_FALSE(undo.visible());

    f.click("SpeedButton34");  // negative
    EXPECT_EQ(snapshotFiles(f.folder.path()), (std::vector<std::string>{"velundundo1.bmp"}));
    EXPECT_TRUE(undo.visible());
    const Bitmap negated = f.raster();
    f.click("SpeedButton40");  // mirror
    f.click("SpeedButton24");  // a direction
    EXPECT_EQ(f.page.snapshots().count(), 3);

    f.click("SpeedButton32");
    f.click("SpeedButton32");
    EXPECT_EQ(f.raster(), negated);
    EXPECT_EQ(f.view().pixel(100, 100), negated.pixel(150, 150));  // refreshed
    f.click("SpeedButton32");
    // Exactly: the background 0xFDFDFD and white stay apart, the format stays.
    EXPECT_EQ(f.raster(), rendered);
    EXPECT_EQ(f.raster().format(), PixelFormat::Rgb16);
    EXPECT_FALSE(undo.visible());
    f.click("SpeedButton32");  // nothing to take back
    EXPECT_EQ(f.raster(), rendered);
    EXPECT_TRUE(snapshotFiles(f.folder.path()).empty());

    f.click("SpeedButton34");
    f.click("SpeedButton34");
    EXPECT_EQ(snapshotFiles(f.folder.path()),
              (std::vector<std::string>{"velundundo1.bmp", "velundundo2.bmp"}));
    f.create(250);
    EXPECT_TRUE(snapshotFiles(f.folder.path()).empty());
    EXPECT_EQ(f.page.snapshots().count(), 0);
    EXPECT_FALSE(undo.visible());
    EXPECT_TRUE(f.messages().empty());
}

TEST(UndoSnapshots, FailedSnapshotAbandonsTheToolWithItsMessage) {
    SnapshotCodec failing = SnapshotCodec::bmp24();
    failing.write = [](const Bitmap&, const fs::path&) { throw SnapshotError("Disk full"); };
    PageFixture f(failing);
    f.create(300);
    const Bitmap before = f.raster();
    EXPECT_FALSE(f.click("SpeedButton40"));
    f.type("Edit14", "30");
    EXPECT_FALSE(f.click("SpeedButton30"));
    f.chooseClickMode(1);
    EXPECT_FALSE(f.mouseUp(100, 100));  // a fill
    EXPECT_EQ(f.messages(), (std::vector<std::string>{"Disk full", "Disk full", "Disk full"}));
    EXPECT_EQ(f.raster(), before);
    EXPECT_EQ(f.page.snapshots().count(), 0);
    EXPECT_FALSE(f.get<SpeedButton>("SpeedButton32").visible());
    EXPECT_EQ(f.h.status.text(), "");  // no progress text left behind
}

TEST(UndoSnapshots, UndeletableSnapshotEndsCreationWithTheIoMessage) {
    PageFixture f;
    f.create(250);
    f.click("SpeedButton34");
    f.click("SpeedButton34");
    // Snapshot 1 becomes something that cannot be deleted: a folder with a file.
    const fs::path first = f.folder.file("velundundo1.bmp");
    fs::remove(first);
    fs::create_directory(first);
    std::ofstream(first / "x") << "x";
    const Bitmap before = f.raster();
    f.type("Edit13", "300");
    EXPECT_FALSE(f.click("SpeedButton3"));
    ASSERT_EQ(f.messages().size(), 1u);
    EXPECT_FALSE(f.messages()[0].empty());
    EXPECT_EQ(f.page.snapshots().count(), 1);  // the newest went, the count names the rest
    EXPECT_FALSE(fs::exists(f.folder.file("velundundo2.bmp")));
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton32").visible());
    EXPECT_EQ(f.raster(), before);  // not created
}

}  // namespace
}  // namespace velund
