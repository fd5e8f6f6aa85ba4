// UndoSnapshots: the raster's undo history, kept as snapshot files
// "velundundo1.bmp", "velundundo2.bmp", ... in the program's private
// temporary folder.
//
// Before a finishing tool changes the raster, the raster is pushed as the
// snapshot count + 1; undo reads the newest snapshot back into the raster and
// deletes its file; creating a new raster deletes them all, newest first. The
// files are always numbered 1 up to the count. At most `limit` snapshots are
// kept: pushing one more drops the oldest and renumbers the others, so the
// history costs a bounded amount of disk and no memory.
//
// The file format comes from a SnapshotCodec; the default writes 24-bit BMP
// files.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/pixels/bitmap.h"
#include "platform/system/temp_folder.h"

namespace velund {

// A snapshot file could not be written, read or deleted; what() is the I/O
// message shown to the user ("Disk full", "File not found", ...).
class SnapshotError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SnapshotCodec {
    std::function<void(const Bitmap&, const std::filesystem::path&)> write;
    std::function<Bitmap(const std::filesystem::path&)> read;

    static SnapshotCodec bmp24();
};

class UndoSnapshots {
  public:
    static constexpr int kDefaultLimit = 8;

    explicit UndoSnapshots(const TempFolder& folder, SnapshotCodec codec = SnapshotCodec::bmp24(),
                           int limit = kDefaultLimit);
    // Deletes the remaining snapshot files without reporting errors.
    ~UndoSnapshots();

    UndoSnapshots(const UndoSnapshots&) = delete;
    UndoSnapshots& operator=(const UndoSnapshots&) = delete;

    static std::string fileName(int n) { return "velundundo" + std::to_string(n) + ".bmp"; }
    std::filesystem::path filePath(int n) const;

    int count() const { return count_; }
    // Snapshots pushed since the start, also those dropped since.
    long pushes() const { return pushes_; }
    int limit() const { return limit_; }

    // Keeps `raster` as the newest snapshot. Throws SnapshotError when the file
    // cannot be written; the history is then as before. Does nothing while
    // the history is off.
    void push(const Bitmap& raster);

    // No history at all: for a host that never undoes (the command line).
    void turnOff() { off_ = true; }

    // Replaces `raster` by the newest snapshot, whose declared pixel format it
    // keeps, and deletes that file. False when there is no snapshot. Throws
    // SnapshotError when the file cannot be read; the raster and the history
    // are then unchanged.
    bool undo(Bitmap& raster);

    // Deletes the snapshots from the newest down, decreasing the count after
    // each file; a file that is already gone counts as deleted. Throws
    // SnapshotError when a file cannot be deleted; the count then still names
    // the files that are left.
    void deleteAll();

  private:
    void dropOldest();

    std::filesystem::path folder_;
    SnapshotCodec codec_;
    int limit_;
    int count_ = 0;
    long pushes_ = 0;
    bool off_ = false;
};

}  // namespace velund
