// The edge-text routines called directly: a design, a render state as the
// pipeline leaves it after the frame (1000 px target, no depth limit), a
// glyph painter, and a record of every glyph placed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edgetext/edge_layout.h"
#include "edgetext/row_glyphs.h"
#include "model/render_pipeline.h"

namespace velund::test_support {

struct LayoutFixture : ::testing::Test {
    LayoutFixture() {
        render.sidePx = 1000;
        render.centerXPx = 500;
        render.centerYPx = 500;
        render.measuredFontName = "noname";
        reporter.setSink([this](const std::string& t) { status.push_back(t); });
        layout.rowNumber = 1;
    }

    TGlyphRecord glyph(char32_t ch, double sizeMm = 3, const std::string& font = "Arial") {
        TGlyphRecord g;
        g.fontName = font;
        g.ch = ch;
        g.sizeMm = sizeMm;
        return g;
    }
    std::vector<TGlyphRecord> line(std::u32string_view text, double sizeMm = 3) {
        std::vector<TGlyphRecord> out;
        for (char32_t c : text)
            out.push_back(glyph(c, sizeMm));
        return out;
    }
    double advance(const TGlyphRecord& g, int widthPct = 100) {
        return painter.getcharl(g, 1000, widthPct, 100);
    }

    // A straight path of n + 1 points 0.01 mm apart along the top, left to right.
    void straightPath(long long n) {
        layout.path.clear();
        for (long long i = 0; i <= n; ++i)
            layout.path.points.push_back({0, -5 + 0.01 * static_cast<double>(i), -10});
        layout.path.lengthMm = 0.01 * static_cast<double>(n);
    }

    std::vector<long long> indexes() const {
        std::vector<long long> out;
        for (const PlacedGlyph& g : placed)
            out.push_back(g.pathIndex);
        return out;
    }

    TSealDesign design = startupDesign();
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    RenderContext ctx{design, render, progress};
    GlyphPainter painter{design, render};
    Bitmap target{1000, 1000, PixelFormat::Rgb16, 0xFDFDFD};
    std::vector<PlacedGlyph> placed;
    EdgeLayout layout{ctx, painter, target, [this](const PlacedGlyph& g) { placed.push_back(g); }};
    std::vector<std::string> status;
};

}  // namespace velund::test_support
