#include "platform/type/glyph_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace velund {

namespace {

// Positions farther than this from the bitmap are not drawn at all; it keeps
// every coordinate handed to FreeType well inside its 26.6 range.
constexpr double kFarAway = 1 << 24;
// Glyphs up to this many pixels are scan-converted whole (a 2 MiB scratch).
constexpr long kWholeGlyphPixels = 4096L * 4096L;

}  // namespace

void MonoRasterizer::fillOutline(FT_Outline& outline, double originX, double originY,
                                 Bitmap& target, Color stored) {
    if (outline.n_points == 0 || target.empty()) return;
    if (!(std::abs(originX) < kFarAway && std::abs(originY) < kFarAway)) return;

    // Whole-pixel part of the origin, and the fraction moved into the outline
    // (FreeType's y runs upward, so a fraction downward is a negative shift).
    const long ox = static_cast<long>(std::floor(originX));
    const long oy = static_cast<long>(std::floor(originY));
    FT_Outline_Translate(&outline, std::lround((originX - ox) * 64),
                         -std::lround((originY - oy) * 64));

    // Pixel cells with lower-left corner (X, Y) relative to (ox, oy) in
    // FreeType orientation; cell (X, Y) is bitmap pixel (ox + X, oy - Y - 1).
    // One cell of margin around the glyph for dropout control.
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    long xMin = (box.xMin >> 6) - 1, yMin = (box.yMin >> 6) - 1;
    long xMax = ((box.xMax + 63) >> 6) + 1, yMax = ((box.yMax + 63) >> 6) + 1;
    const long width0 = target.width(), height0 = target.height();
    if (xMax <= -ox || xMin >= width0 - ox || yMax <= oy - height0 || yMin >= oy) return;
    // The scan converter's rounding depends a little on where its bitmap is
    // cut, so a glyph is converted whole and clipped while copying; only a
    // glyph too large for that is cut, a margin beyond the bitmap's edges.
    if ((xMax - xMin) * (yMax - yMin) > kWholeGlyphPixels) {
        constexpr long kMargin = 2;
        xMin = std::max(xMin, -ox - kMargin);
        xMax = std::min(xMax, width0 - ox + kMargin);
        yMin = std::max(yMin, oy - height0 - kMargin);
        yMax = std::min(yMax, oy + kMargin);
    }

    const int width = static_cast<int>(xMax - xMin);
    const int rows = static_cast<int>(yMax - yMin);
    const int pitch = (width + 7) / 8;
    buffer_.assign(static_cast<std::size_t>(pitch) * rows, 0);

    FT_Bitmap bitmap;
    std::memset(&bitmap, 0, sizeof bitmap);
    bitmap.rows = static_cast<unsigned>(rows);
    bitmap.width = static_cast<unsigned>(width);
    bitmap.pitch = pitch;
    bitmap.buffer = buffer_.data();
    bitmap.num_grays = 2;
    bitmap.pixel_mode = FT_PIXEL_MODE_MONO;
    FT_Outline_Translate(&outline, -xMin * 64, -yMin * 64);
    if (FT_Outline_Get_Bitmap(library_, &outline, &bitmap) != 0) return;

    // Row 0 of the scratch is the top: cell row yMax - 1, bitmap row
    // oy - yMax. Column c is bitmap column ox + xMin + c.
    const long firstRow = oy - yMax, firstColumn = ox + xMin;
    const int r0 = static_cast<int>(std::max(0L, -firstRow));
    const int r1 = static_cast<int>(std::min<long>(rows, height0 - firstRow));
    const int c0 = static_cast<int>(std::max(0L, -firstColumn));
    const int c1 = static_cast<int>(std::min<long>(width, width0 - firstColumn));
    if (c0 >= c1) return;
    const int firstByte = c0 >> 3, lastByte = (c1 - 1) >> 3;
    const unsigned leftMask = 0xFFu >> (c0 & 7);
    const unsigned rightMask = (0xFFu << (7 - ((c1 - 1) & 7))) & 0xFFu;
    for (int r = r0; r < r1; ++r) {
        const unsigned char* src = buffer_.data() + static_cast<std::size_t>(r) * pitch;
        Color* dst = target.row(static_cast<int>(firstRow + r)) + firstColumn;
        for (int byte = firstByte; byte <= lastByte; ++byte) {
            unsigned bits = src[byte];
            if (bits == 0) continue;
            if (byte == firstByte) bits &= leftMask;
            if (byte == lastByte) bits &= rightMask;
            Color* out = dst + byte * 8;
            if (bits == 0xFF) {
                std::fill_n(out, 8, stored);
                continue;
            }
            while (bits != 0) {
                const int b = std::countl_zero(static_cast<unsigned char>(bits));
                out[b] = stored;
                bits &= ~(0x80u >> b);
            }
        }
    }
}

void fillFrameRect(Bitmap& target, const FrameRect& r, Color stored) {
    if (target.empty() || r.x0 >= r.x1 || r.y0 >= r.y1) return;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (double a : {r.x0, r.x1}) {
        for (double b : {r.y0, r.y1}) {
            const double px = r.originX + a * r.ux + b * r.vx;
            const double py = r.originY + a * r.uy + b * r.vy;
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
        !std::isfinite(maxY))
        return;
    const double w = target.width(), h = target.height();
    const int x0 = static_cast<int>(std::clamp(std::floor(minX), 0.0, w));
    const int y0 = static_cast<int>(std::clamp(std::floor(minY), 0.0, h));
    const int x1 = static_cast<int>(std::clamp(std::ceil(maxX), 0.0, w));
    const int y1 = static_cast<int>(std::clamp(std::ceil(maxY), 0.0, h));
    for (int py = y0; py < y1; ++py) {
        Color* row = target.row(py);
        const double dy = py + 0.5 - r.originY;
        for (int px = x0; px < x1; ++px) {
            const double dx = px + 0.5 - r.originX;
            const double along = dx * r.ux + dy * r.uy;
            const double across = dx * r.vx + dy * r.vy;
            if (along >= r.x0 && along < r.x1 && across >= r.y0 && across < r.y1) row[px] = stored;
        }
    }
}

}  // namespace velund
