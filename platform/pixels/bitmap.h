// Bitmap: a rectangle of 0x00BBGGRR pixels with a declared pixel format.
//
// Every pixel is held at full precision in 32 bits whatever the declared
// format, so exact white (0xFFFFFF) and near-white backgrounds stay apart in a
// 16-bit bitmap too; the declared format matters when a bitmap is written to a
// file. A one-bit bitmap is a two-colour mask and holds only black (ink) and
// white: every colour written into it becomes the nearer of the two.
// An indexed bitmap (4 or 8 bits) keeps the colour table it was read with,
// so that it is written back with the same table; its pixels are colours
// like any other's.
//
// Reads outside the bitmap return kInvalidColor; writes outside are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pixels/color.h"
#include "platform/pixels/pixel_allocator.h"

namespace velund {

// The values are the bits per pixel of the format in a BMP file.
enum class PixelFormat : int {
    Mono1 = 1,
    Indexed4 = 4,
    Indexed8 = 8,
    Rgb16 = 16,
    Rgb24 = 24,
    Rgb32 = 32
};

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgb32, Color fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    PixelFormat format() const { return format_; }
    bool isMono() const { return format_ == PixelFormat::Mono1; }
    bool isIndexed() const {
        return format_ == PixelFormat::Indexed4 || format_ == PixelFormat::Indexed8;
    }
    // The colour table of an indexed bitmap (empty: none known yet).
    const std::vector<Color>& palette() const { return palette_; }
    void setPalette(std::vector<Color> palette) { palette_ = std::move(palette); }

    // Changing to one bit turns every pixel into black or white.
    void setFormat(PixelFormat format);
    // Keeps the pixels of the overlapping top-left part; new pixels are white.
    // Negative sizes count as 0.
    void resize(int width, int height);
    // Resizes without keeping the old pixels or writing the new ones: their
    // values are unspecified until painted. For a bitmap about to be painted
    // whole (a render fills its target first), so that its memory is written
    // once. The same size keeps the pixels.
    void resizeForRepaint(int width, int height);
    void fill(Color c);

    bool contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }
    Color pixel(int x, int y) const { return contains(x, y) ? data_[index(x, y)] : kInvalidColor; }
    void setPixel(int x, int y, Color c) {
        if (contains(x, y)) data_[index(x, y)] = store(c);
    }

    // The colour as this bitmap would store it (black or white for a mask).
    Color store(Color c) const { return isMono() ? toMono(c) : (c & 0xFFFFFF); }

    // Direct access for the drawing routines. Callers writing through these
    // keep the format's invariant (only black and white in a mask).
    Color* row(int y) { return data_.data() + static_cast<std::size_t>(y) * width_; }
    const Color* row(int y) const { return data_.data() + static_cast<std::size_t>(y) * width_; }
    std::span<Color> pixels() { return data_; }
    std::span<const Color> pixels() const { return data_; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgb32;
    std::vector<Color, PixelAllocator<Color>> data_;
    std::vector<Color> palette_;
};

}  // namespace velund
