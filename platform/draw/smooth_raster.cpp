#include "platform/draw/smooth_raster.h"

#include <algorithm>
#include <cmath>

namespace velund {

namespace {

constexpr int kStripRows = 32;
// Coverage is looked up at this many steps (finer than the 256 levels it
// becomes, so the rounding is that of the exact share).
constexpr int kLevels = 4096;

struct Edge {
    Vec2 a, b;
};

// Adds the signed area that the edge a→b sweeps to the right of itself
// within rows [top, bottom) to the accumulation rows of a strip starting at
// row `firstRow` (`stride` floats a row, columns 0..w + 1).
void accumulate(float* acc, int stride, int firstRow, double top, double bottom, double w, Vec2 a,
                Vec2 b) {
    if (a.y == b.y) return;
    float dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    const double y0 = std::max(a.y, top), y1 = std::min(b.y, bottom);
    if (!(y0 < y1)) return;
    const double dxdy = (b.x - a.x) / (b.y - a.y);
    double x = a.x + (y0 - a.y) * dxdy;
    const int rowEnd = static_cast<int>(std::ceil(y1));
    for (int y = static_cast<int>(std::floor(y0)); y < rowEnd; ++y) {
        const double ya = std::max<double>(y, y0), yb = std::min<double>(y + 1, y1);
        const double dy = yb - ya;
        const double xnext = x + dxdy * dy;
        const float d = static_cast<float>(dy) * dir;
        const double xa = std::clamp(std::min(x, xnext), 0.0, w);
        const double xb = std::clamp(std::max(x, xnext), 0.0, w);
        float* row = acc + static_cast<std::size_t>(y - firstRow) * stride;
        const int x0i = static_cast<int>(xa);
        const int x1c = static_cast<int>(std::ceil(xb));
        if (x1c <= x0i + 1) {
            const float mid = static_cast<float>(0.5 * (xa + xb) - x0i);
            row[x0i] += d * (1 - mid);
            row[x0i + 1] += d * mid;
        } else {
            const double s = 1 / (xb - xa);
            const double x0f = xa - x0i;
            const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
            const double x1f = xb - x1c + 1;
            const double am = 0.5 * s * x1f * x1f;
            row[x0i] += d * static_cast<float>(a0);
            if (x1c == x0i + 2) {
                row[x0i + 1] += d * static_cast<float>(1 - a0 - am);
            } else {
                const double a1 = s * (1.5 - x0f);
                row[x0i + 1] += d * static_cast<float>(a1 - a0);
                const float ds = d * static_cast<float>(s);
                for (int xi = x0i + 2; xi < x1c - 1; ++xi)
                    row[xi] += ds;
                const double a2 = a1 + (x1c - x0i - 3) * s;
                row[x1c - 1] += d * static_cast<float>(1 - a2 - am);
            }
            row[x1c] += d * static_cast<float>(am);
        }
        x = xnext;
    }
}

}  // namespace

SmoothRaster renderSmooth(const InkRegion& ink, const InkStyle& style, bool transparentPaper) {
    const int w = std::max(ink.widthPx, 0), h = std::max(ink.heightPx, 0);
    SmoothRaster out;
    out.color = Bitmap(w, h, PixelFormat::Rgb32, ink.paper);
    if (transparentPaper) out.alpha.assign(static_cast<std::size_t>(w) * h, 0);
    if (w == 0 || h == 0 || ink.inks.empty()) return out;

    const double opacity = std::clamp(style.opacity, kMinOpacity, 1.0);
    const std::size_t colors = ink.inks.size();
    const int strips = (h + kStripRows - 1) / kStripRows;
    // Each colour's edges, listed in every strip they reach.
    std::vector<std::vector<std::vector<Edge>>> byStrip(
        colors, std::vector<std::vector<Edge>>(static_cast<std::size_t>(strips)));
    for (std::size_t k = 0; k < colors; ++k)
        for (const auto& contour : ink.inks[k].contours)
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
                if (a.y == b.y) continue;
                const double lo = std::max(std::min(a.y, b.y), 0.0);
                const double hi = std::min(std::max(a.y, b.y), static_cast<double>(h));
                if (!(lo < hi)) continue;
                const int s0 = static_cast<int>(lo) / kStripRows;
                const int s1 = std::min(static_cast<int>(std::ceil(hi)) - 1, h - 1) / kStripRows;
                for (int s = s0; s <= s1; ++s)
                    byStrip[k][static_cast<std::size_t>(s)].push_back({a, b});
            }

    // The colour and alpha of each coverage level of a lone ink.
    const Color paper = ink.paper;
    auto blend = [&](Color c, double share) {
        const double t = share * opacity;
        return rgb(
            static_cast<int>(std::lround(redOf(paper) + (redOf(c) - redOf(paper)) * t)),
            static_cast<int>(std::lround(greenOf(paper) + (greenOf(c) - greenOf(paper)) * t)),
            static_cast<int>(std::lround(blueOf(paper) + (blueOf(c) - blueOf(paper)) * t)));
    };
    std::vector<std::uint8_t> alphaOf(kLevels + 1);
    for (int level = 0; level <= kLevels; ++level)
        alphaOf[static_cast<std::size_t>(level)] =
            static_cast<std::uint8_t>(std::lround(255.0 * level / kLevels * opacity));
    std::vector<std::vector<Color>> shadeOf(colors, std::vector<Color>(kLevels + 1));
    for (std::size_t k = 0; k < colors; ++k)
        for (int level = 0; level <= kLevels; ++level)
            shadeOf[k][static_cast<std::size_t>(level)] =
                transparentPaper ? ink.inks[k].color
                                 : blend(ink.inks[k].color, static_cast<double>(level) / kLevels);

    const int stride = w + 2;
    std::vector<float> acc(colors * static_cast<std::size_t>(stride) * kStripRows);
    std::vector<float> cover(colors * static_cast<std::size_t>(w));
    for (int strip = 0; strip < strips; ++strip) {
        const int y0 = strip * kStripRows;
        const int rows = std::min(kStripRows, h - y0);
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (std::size_t k = 0; k < colors; ++k) {
            float* a = acc.data() + k * static_cast<std::size_t>(stride) * kStripRows;
            for (const Edge& e : byStrip[k][static_cast<std::size_t>(strip)])
                accumulate(a, stride, y0, y0, y0 + rows, w, e.a, e.b);
            byStrip[k][static_cast<std::size_t>(strip)] = {};
        }
        for (int y = 0; y < rows; ++y) {
            Color* dst = out.color.row(y0 + y);
            std::uint8_t* alpha = transparentPaper
                                      ? out.alpha.data() + static_cast<std::size_t>(y0 + y) * w
                                      : nullptr;
            if (colors == 1) {
                const float* a = acc.data() + static_cast<std::size_t>(y) * stride;
                const auto& shade = shadeOf[0];
                float sum = 0;
                for (int x = 0; x < w; ++x) {
                    sum += a[x];
                    const float c = std::min(std::abs(sum), 1.0f);
                    if (c < 0.5f / 255) continue;
                    const auto level = static_cast<std::size_t>(c * kLevels + 0.5f);
                    dst[x] = shade[level];
                    if (alpha) alpha[x] = alphaOf[level];
                }
                continue;
            }
            // Several inks: each one's coverage, then their mix.
            for (std::size_t k = 0; k < colors; ++k) {
                const float* a =
                    acc.data() + (k * kStripRows + static_cast<std::size_t>(y)) * stride;
                float* cov = cover.data() + k * static_cast<std::size_t>(w);
                float sum = 0;
                for (int x = 0; x < w; ++x) {
                    sum += a[x];
                    cov[x] = std::min(std::abs(sum), 1.0f);
                }
            }
            for (int x = 0; x < w; ++x) {
                double total = 0, r = 0, g = 0, b = 0;
                for (std::size_t k = 0; k < colors; ++k) {
                    const double c =
                        cover[k * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
                    if (c <= 0) continue;
                    const Color ic = ink.inks[k].color;
                    total += c;
                    r += c * redOf(ic);
                    g += c * greenOf(ic);
                    b += c * blueOf(ic);
                }
                if (total < 0.5 / 255) continue;
                const double share = std::min(total, 1.0);
                const Color mixed = rgb(static_cast<int>(std::lround(r / total)),
                                        static_cast<int>(std::lround(g / total)),
                                        static_cast<int>(std::lround(b / total)));
                if (alpha) {
                    dst[x] = mixed;
                    alpha[x] = alphaOf[static_cast<std::size_t>(share * kLevels + 0.5)];
                } else {
                    dst[x] = blend(mixed, share);
                }
            }
        }
    }
    return out;
}

}  // namespace velund
