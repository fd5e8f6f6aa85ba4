#include "raster/snapshots.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/pixels/bmp.h"
#include "platform/system/atomic_file.h"

namespace velund {

namespace {

[[noreturn]] void failFilesystem(const std::error_code& ec) {
    switch (static_cast<std::errc>(ec.value())) {
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
        case std::errc::read_only_file_system:
            throw SnapshotError("File access denied");
        default:
            throw SnapshotError(ec.message());
    }
}

}  // namespace

SnapshotCodec SnapshotCodec::bmp24() {
    // 24 bits hold every 0x00BBGGRR colour, so a snapshot gives back the raster
    // exactly (0xFDFDFD and white stay apart, unlike in a 16-bit file).
    // The files die with the program's private folder: not flushed to the
    // disk.
    auto write = [](const Bitmap& bitmap, const std::filesystem::path& file) {
        try {
            writeFileAtomically(file, writeBmp(bitmap, BmpDepth::Bits24), Durability::Unflushed);
        } catch (const std::exception& e) {
            throw SnapshotError(e.what());
        }
    };
    auto read = [](const std::filesystem::path& file) {
        try {
            return readBmpFile(file);
        } catch (const std::exception& e) {
            throw SnapshotError(e.what());
        }
    };
    return {write, read};
}

UndoSnapshots::UndoSnapshots(const TempFolder& folder, SnapshotCodec codec, int limit)
    : folder_(folder.path()), codec_(std::move(codec)), limit_(std::max(limit, 1)) {}

UndoSnapshots::~UndoSnapshots() {
    for (; count_ > 0; --count_) {
        std::error_code ignored;
        std::filesystem::remove(filePath(count_), ignored);
    }
}

std::filesystem::path UndoSnapshots::filePath(int n) const {
    return folder_ / fileName(n);
}

void UndoSnapshots::push(const Bitmap& raster) {
    if (off_) return;
    if (count_ >= limit_) dropOldest();
    try {
        codec_.write(raster, filePath(count_ + 1));
    } catch (const SnapshotError&) {
        throw;
    } catch (const std::exception& e) {
        throw SnapshotError(e.what());
    }
    ++count_;
    ++pushes_;
}

void UndoSnapshots::dropOldest() {
    std::error_code ec;
    std::filesystem::remove(filePath(1), ec);
    if (ec) failFilesystem(ec);
    for (int n = 2; n <= count_; ++n) {
        std::filesystem::rename(filePath(n), filePath(n - 1), ec);
        if (ec) {
            // Files 1..n-2 are still numbered without a gap; n-1 is missing.
            count_ = n - 2;
            failFilesystem(ec);
        }
    }
    --count_;
}

bool UndoSnapshots::undo(Bitmap& raster) {
    if (count_ == 0) return false;
    Bitmap restored;
    try {
        restored = codec_.read(filePath(count_));
    } catch (const SnapshotError&) {
        throw;
    } catch (const std::exception& e) {
        throw SnapshotError(e.what());
    }
    restored.setFormat(raster.format());
    raster = std::move(restored);
    std::error_code ignored;
    std::filesystem::remove(filePath(count_), ignored);  // a file left behind is overwritten later
    --count_;
    return true;
}

void UndoSnapshots::deleteAll() {
    while (count_ > 0) {
        std::error_code ec;
        std::filesystem::remove(filePath(count_), ec);  // false without error when already gone
        if (ec) failFilesystem(ec);
        --count_;
    }
}

}  // namespace velund
