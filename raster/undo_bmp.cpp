#include "raster/undo_bmp.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "raster/snapshots.h"

namespace velund::undo_bmp {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kMaxSide = 1 << 15;

[[noreturn]] void fail(int error) {
    switch (error) {
        case ENOENT:
            throw SnapshotError("File not found");
        case EACCES:
        case EPERM:
        case EROFS:
            throw SnapshotError("File access denied");
        case ENOSPC:
        case EDQUOT:
            throw SnapshotError("Disk full");
        default:
            throw SnapshotError(std::generic_category().message(error));
    }
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
std::uint32_t get16(const std::uint8_t* p) {
    return p[0] | (static_cast<std::uint32_t>(p[1]) << 8);
}
std::uint32_t get32(const std::uint8_t* p) {
    return get16(p) | (get16(p + 2) << 16);
}

std::size_t rowBytes(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

}  // namespace

void write(const Bitmap& bitmap, const std::filesystem::path& file) {
    const int w = bitmap.width(), h = bitmap.height();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        throw SnapshotError("Invalid bitmap size");
    }
    const std::size_t stride = rowBytes(w);
    const std::size_t dataSize = stride * static_cast<std::size_t>(h);
    std::vector<std::uint8_t> header;
    header.reserve(kFileHeaderSize + kInfoHeaderSize);
    header.push_back('B');
    header.push_back('M');
    put32(header, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + dataSize));
    put32(header, 0);
    put32(header, kFileHeaderSize + kInfoHeaderSize);
    put32(header, kInfoHeaderSize);
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));  // positive: bottom-up
    put16(header, 1);                              // planes
    put16(header, 24);                             // bits per pixel
    put32(header, 0);                              // no compression
    put32(header, static_cast<std::uint32_t>(dataSize));
    put32(header, 3780);  // 96 dpi
    put32(header, 3780);
    put32(header, 0);
    put32(header, 0);

    File f(std::fopen(file.c_str(), "wb"));
    if (!f) fail(errno);
    auto check = [&](bool ok) {
        if (!ok) {
            const int error = errno != 0 ? errno : EIO;
            f.reset();
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            fail(error);
        }
    };
    errno = 0;
    check(std::fwrite(header.data(), 1, header.size(), f.get()) == header.size());
    std::vector<std::uint8_t> row(stride, 0);
    for (int y = h - 1; y >= 0; --y) {
        const Color* src = bitmap.row(y);
        for (int x = 0; x < w; ++x) {
            row[3 * static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(blueOf(src[x]));
            row[3 * static_cast<std::size_t>(x) + 1] = static_cast<std::uint8_t>(greenOf(src[x]));
            row[3 * static_cast<std::size_t>(x) + 2] = static_cast<std::uint8_t>(redOf(src[x]));
        }
        check(std::fwrite(row.data(), 1, stride, f.get()) == stride);
    }
    check(std::fflush(f.get()) == 0);
    std::FILE* raw = f.release();
    check(std::fclose(raw) == 0);
}

Bitmap read(const std::filesystem::path& file) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) fail(errno);
    std::uint8_t header[kFileHeaderSize + kInfoHeaderSize];
    if (std::fread(header, 1, sizeof header, f.get()) != sizeof header) {
        throw SnapshotError("Read beyond end of file");
    }
    const std::uint32_t offset = get32(header + 10);
    const auto w = static_cast<std::int32_t>(get32(header + 18));
    const auto hRaw = static_cast<std::int32_t>(get32(header + 22));
    const bool valid = header[0] == 'B' && header[1] == 'M' && get32(header + 14) == 40 &&
                       get16(header + 26) == 1 && get16(header + 28) == 24 &&
                       get32(header + 30) == 0 && w > 0 && w <= kMaxSide && hRaw != 0 &&
                       hRaw >= -kMaxSide && hRaw <= kMaxSide &&
                       offset >= kFileHeaderSize + kInfoHeaderSize;
    if (!valid) throw SnapshotError("Invalid bitmap");
    const bool topDown = hRaw < 0;
    const int h = topDown ? -hRaw : hRaw;
    const std::size_t stride = rowBytes(w);
    if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0) fail(errno);

    Bitmap bitmap(w, h, PixelFormat::Rgb32);
    std::vector<std::uint8_t> row(stride);
    for (int i = 0; i < h; ++i) {
        if (std::fread(row.data(), 1, stride, f.get()) != stride) {
            throw SnapshotError("Read beyond end of file");
        }
        Color* dst = bitmap.row(topDown ? i : h - 1 - i);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = row.data() + 3 * static_cast<std::size_t>(x);
            dst[x] = rgb(p[2], p[1], p[0]);
        }
    }
    return bitmap;
}

}  // namespace velund::undo_bmp
