// A seal design with the outline's layers, and helpers that read the
// structure of a rendered seal.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/render_pipeline.h"
#include "outline/lineit.h"
#include "outline/shapes.h"

namespace velund::test_support {

struct SealFixture : ::testing::Test {
    SealFixture() {
        addOutlineLayers(renderer.layers());
        renderer.setPreviewWindowVisible(true);
        reporter.setSink([this](const std::string& t) { status.push_back(t); });
    }

    // lineit with the frame's arguments as the pipeline passes them.
    void drawFrame(Bitmap& target) { lineit(ctx, frameBandOf(design), target); }

    void useRectangle(double a, double b) {
        design.outlineKind = TOutlineKind::Rectangle;
        design.radiusXMm = a;
        design.radiusYMm = b;
        buildRectangle(design, a, b);
    }

    TSealDesign design = startupDesign();
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    RenderContext ctx{design, render, progress};
    Renderer renderer{design, render, progress};
    std::vector<std::string> status;
};

// A run of one colour along a line of pixels, positions inclusive.
struct ColorRun {
    int from, to;
    Color color;
    friend bool operator==(const ColorRun&, const ColorRun&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const ColorRun& r) {
    return os << "[" << r.from << ".." << r.to << " " << std::hex << r.color << std::dec << "]";
}

inline std::vector<ColorRun> runsOf(const std::vector<Color>& line) {
    std::vector<ColorRun> runs;
    for (int i = 0; i < static_cast<int>(line.size()); ++i) {
        if (!runs.empty() && runs.back().color == line[i]) {
            runs.back().to = i + 1;
        } else {
            runs.push_back({i + 1, i + 1, line[i]});
        }
    }
    return runs;
}

// Colours along one axis from the centre outward, as pixel radii 1..cx: the
// pixels cx - rho (left, up) or cx + rho - 1 (right, down).
enum class Axis { Left, Right, Up, Down };
inline std::vector<Color> axisProfile(const Bitmap& b, Axis axis) {
    const int cx = b.width() / 2, cy = b.height() / 2;
    const int reach = axis == Axis::Left || axis == Axis::Right ? cx : cy;
    std::vector<Color> out;
    for (int rho = 1; rho <= reach; ++rho) {
        switch (axis) {
            case Axis::Left:
                out.push_back(b.pixel(cx - rho, cy));
                break;
            case Axis::Right:
                out.push_back(b.pixel(cx + rho - 1, cy));
                break;
            case Axis::Up:
                out.push_back(b.pixel(cx, cy - rho));
                break;
            case Axis::Down:
                out.push_back(b.pixel(cx, cy + rho - 1));
                break;
        }
    }
    return out;
}

// Ink runs met on a circle of radius rho (pixels) around the centre, white
// gaps shorter than 3 pixels of arc bridged (the staircase of a slanted edge
// is not a gap), and the share of its samples that are ink.
struct CircleScan {
    int runs;
    double inkShare;
};
inline CircleScan scanCircle(const Bitmap& b, double rho, Color ink) {
    constexpr int kSamples = 20000;
    const double cx = b.width() / 2.0, cy = b.height() / 2.0;
    std::vector<bool> hit(kSamples);
    int inkCount = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double t = 2 * M_PI * i / kSamples;
        hit[i] = b.pixel(static_cast<int>(std::floor(cx + rho * std::cos(t))),
                         static_cast<int>(std::floor(cy + rho * std::sin(t)))) == ink;
        inkCount += hit[i];
    }
    if (inkCount == 0 || inkCount == kSamples)
        return {inkCount ? 1 : 0, inkCount / double(kSamples)};
    const int minGap = static_cast<int>(3 * kSamples / (2 * M_PI * rho));
    // Start just after an ink sample, count gaps long enough to separate runs.
    int start = 0;
    while (!(hit[start] && !hit[(start + 1) % kSamples]))
        ++start;
    int runs = 0, gap = 0;
    for (int k = 1; k <= kSamples; ++k) {
        if (hit[(start + k) % kSamples]) {
            if (gap >= minGap) ++runs;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return {runs, static_cast<double>(inkCount) / kSamples};
}

// Number of ink runs between two pixels along a row or a column.
inline int inkRunsOnRow(const Bitmap& b, int y, int x1, int x2, Color ink) {
    int runs = 0;
    for (int x = x1; x <= x2; ++x)
        runs += b.pixel(x, y) == ink && (x == x1 || b.pixel(x - 1, y) != ink);
    return runs;
}
inline int inkRunsOnColumn(const Bitmap& b, int x, int y1, int y2, Color ink) {
    int runs = 0;
    for (int y = y1; y <= y2; ++y)
        runs += b.pixel(x, y) == ink && (y == y1 || b.pixel(x, y - 1) != ink);
    return runs;
}

}  // namespace velund::test_support
