// Pictures decoded row by row: every decoder (BMP, PNG, JPEG) hands its rows
// to a RowSink, so a picture can become what it is for (a full bitmap, an ink
// mask, the darkest channel of each pixel) without a full-colour copy of it
// ever being held.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixels/bitmap.h"

namespace velund {

class RowSink {
  public:
    virtual ~RowSink() = default;
    // Once, before any row: the picture's size, already held to the picture
    // limits and charged to the run's budget.
    virtual void begin(int width, int height) = 0;
    // Row y's pixels (0x00BBGGRR, `width` of them); each row once, in any order.
    virtual void row(int y, const Color* pixels) = 0;
    // Whether the sink needs every channel. Otherwise a decoder that must
    // hold the whole picture first (an interlaced PNG) keeps only each
    // pixel's darkest channel and hands out greys of it.
    virtual bool needsColour() const { return false; }
};

// The rows into a Bitmap of the given format.
class BitmapSink : public RowSink {
  public:
    explicit BitmapSink(PixelFormat format = PixelFormat::Rgb32) : format_(format) {}
    void begin(int width, int height) override;
    void row(int y, const Color* pixels) override;
    bool needsColour() const override { return true; }
    Bitmap take() { return std::move(bitmap_); }

  private:
    PixelFormat format_;
    Bitmap bitmap_;
};

// The rows straight into a one-bit ink mask (pixels/uncolor.h's inkMask):
// black where a channel is at most `threshold`, else white.
class InkMaskSink : public RowSink {
  public:
    explicit InkMaskSink(std::uint8_t threshold) : threshold_(threshold) {}
    void begin(int width, int height) override;
    void row(int y, const Color* pixels) override;
    Bitmap take() { return std::move(mask_); }

  private:
    std::uint8_t threshold_;
    Bitmap mask_;
};

// The darkest channel of every pixel: all the ink conversion reads of a
// picture, at any threshold, in a quarter of a bitmap's memory.
struct PictureShades {
    int width = 0, height = 0;
    std::vector<std::uint8_t> darkest;  // row after row

    bool empty() const { return darkest.empty(); }
};

class ShadeSink : public RowSink {
  public:
    void begin(int width, int height) override;
    void row(int y, const Color* pixels) override;
    PictureShades take() { return std::move(shades_); }

  private:
    PictureShades shades_;
};

// The darkest channel of a pixel.
inline std::uint8_t darkestChannel(Color c) {
    const std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<std::uint8_t>(r < g ? (r < b ? r : b) : (g < b ? g : b));
}

// The ink mask of a picture's shades at `threshold`: what inkMask gives for
// the picture itself.
Bitmap inkMask(const PictureShades& shades, std::uint8_t threshold);

}  // namespace velund
