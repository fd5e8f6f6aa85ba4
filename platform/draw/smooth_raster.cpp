#include "platform/draw/smooth_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/pixels/path_scan.h"

namespace velund {

namespace {

constexpr int kStripRows = 16;  // output rows a strip covers

// A piece filled at once: a whole shape, or one contour of a shape made of
// separate pieces.
struct Piece {
    std::uint32_t shape;
    PathView view;
};

}  // namespace

SmoothRaster renderSmooth(const VectorPage& page, int samples, bool transparentPaper) {
    const int k = std::clamp(samples, 1, kMaxSmoothSamples);
    const int w = std::max(page.widthPx, 0), h = std::max(page.heightPx, 0);
    SmoothRaster out;
    out.color = Bitmap(w, h, PixelFormat::Rgb32, page.shown(page.paper));
    if (transparentPaper) out.alpha.assign(static_cast<std::size_t>(w) * h, 0);
    if (w == 0 || h == 0) return out;

    const Affine toSamples = Affine::scale(k, k).after(page.turn);
    const int strips = (h + kStripRows - 1) / kStripRows;
    const int stripSamples = kStripRows * k;

    // Pieces in drawing order, each listed in every strip its bounds reach.
    std::vector<std::vector<Piece>> byStrip(static_cast<std::size_t>(strips));
    const auto& shapes = *page.shapes;
    for (std::uint32_t s = 0; s < shapes.size(); ++s) {
        auto place = [&](PathView view) {
            double minY = INFINITY, maxY = -INFINITY;
            for (const Vec2& p : view.points) {
                const double y = toSamples.apply(p).y;
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            if (!(minY <= maxY)) return;
            const double first = std::floor(minY / stripSamples);
            const double last = std::floor(maxY / stripSamples);
            if (last < 0 || first >= strips) return;
            const int a = static_cast<int>(std::max(first, 0.0));
            const int b = static_cast<int>(std::min(last, strips - 1.0));
            for (int i = a; i <= b; ++i)
                byStrip[static_cast<std::size_t>(i)].push_back({s, view});
        };
        if (shapes[s].separateContours) {
            shapes[s].path.forEachContour(place);
        } else {
            place(shapes[s].path.view());
        }
    }

    const int sw = w * k;
    std::vector<Color> buffer(static_cast<std::size_t>(sw) * stripSamples);
    PathScanner scanner;
    const Color paper = page.shown(page.paper);
    for (int strip = 0; strip < strips; ++strip) {
        const int y0 = strip * kStripRows;
        const int rows = std::min(kStripRows, h - y0);
        const int sy0 = y0 * k, sy1 = (y0 + rows) * k;
        std::fill(buffer.begin(), buffer.end(), paper);
        for (const Piece& piece : byStrip[static_cast<std::size_t>(strip)]) {
            const RecordedShape& shape = shapes[piece.shape];
            const Color c = page.shown(shape.color);
            scanner.scan(piece.view, shape.rule, toSamples, {0, sy0, sw, sy1},
                         [&](int y, int x0, int x1) {
                             Color* row = buffer.data() + static_cast<std::size_t>(y - sy0) * sw;
                             std::fill(row + x0, row + x1, c);
                         });
        }
        byStrip[static_cast<std::size_t>(strip)] = {};
        // k × k samples to each pixel.
        const unsigned n = static_cast<unsigned>(k * k);
        for (int y = 0; y < rows; ++y) {
            Color* dst = out.color.row(y0 + y);
            for (int x = 0; x < w; ++x) {
                unsigned r = 0, g = 0, b = 0, ink = 0;
                for (int j = 0; j < k; ++j) {
                    const Color* src =
                        buffer.data() + static_cast<std::size_t>(y * k + j) * sw + x * k;
                    for (int i = 0; i < k; ++i) {
                        const Color c = src[i];
                        if (transparentPaper && isPaper(c)) continue;
                        r += redOf(c);
                        g += greenOf(c);
                        b += blueOf(c);
                        ++ink;
                    }
                }
                const unsigned d = transparentPaper ? ink : n;
                if (d == 0) continue;  // bare paper: the fill colour stays
                dst[x] = rgb((r + d / 2) / d, (g + d / 2) / d, (b + d / 2) / d);
                if (transparentPaper) {
                    out.alpha[static_cast<std::size_t>(y0 + y) * w + x] =
                        static_cast<std::uint8_t>((ink * 255 + n / 2) / n);
                }
            }
        }
    }
    return out;
}

}  // namespace velund
