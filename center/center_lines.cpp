#include "center/center_lines.h"

#include "platform/draw/raster_surface.h"

#include <algorithm>

#include "edgetext/row_glyphs.h"
#include "edgetext/stars.h"
#include "outline/geometry.h"
#include "platform/text/charset.h"

namespace velund {

std::vector<std::vector<TGlyphRecord>> centerGlyphLines(const RichTextDocument& text,
                                                        const TSealDesign& design,
                                                        FontEngine& engine) {
    std::size_t count = text.lineCount();
    // A line break at the very end starts no further line.
    if (count > 1 && !text.empty() && text.text().back() == U'\n') --count;

    std::vector<std::vector<TGlyphRecord>> lines(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int lineNumber = static_cast<int>(std::min<std::size_t>(i + 1, kRowCount));
        const int starKind = design.rows[lineNumber].starKind;
        lines[i] = lineUnits(text.line(i), starKind, design.centerMmPerPt, engine);
        // An empty line stands as one tiny space.
        if (lines[i].empty()) lines[i].push_back(placeholderGlyph());
    }
    return lines;
}

namespace {

class PainterGlyphOps final : public CenterGlyphOps {
  public:
    PainterGlyphOps(const TSealDesign& design, TRenderState& render) : painter_(design, render) {}
    double getcharl(const TGlyphRecord& glyph, int sidePx, int widthPct, int heightPct) override {
        return painter_.getcharl(glyph, sidePx, widthPct, heightPct);
    }
    FontEngine& engine() override { return painter_.engine(); }
    void putchar(const TGlyphRecord& glyph, const GlyphPainter::Placement& at,
                 DrawingSurface& target) override {
        painter_.putchar(glyph, at, target);
    }

  private:
    GlyphPainter painter_;
};

double lineHeight(const std::vector<TGlyphRecord>& glyphs) {
    double h = glyphs.front().sizeMm;
    for (const TGlyphRecord& g : glyphs)
        h = std::max(h, g.sizeMm);
    return h;
}

}  // namespace

void putcenlines(RenderContext& ctx, const RichTextDocument& text, DrawingSurface& target,
                 CenterGlyphOps& glyphs) {
    const TSealDesign& d = ctx.design;
    const TRenderState& r = ctx.render;
    const std::vector<std::vector<TGlyphRecord>> lines = centerGlyphLines(text, d, glyphs.engine());
    const double heightScale = d.centerCharHeightPct / 100.0;

    std::vector<double> heights;
    heights.reserve(lines.size());
    double sum = 0;
    for (const auto& line : lines) {
        heights.push_back(lineHeight(line));
        sum += heights.back();
    }
    const double blockH =
        heightScale * (sum + static_cast<double>(lines.size() - 1) * d.centerLineGapMm);

    GlyphPainter::Placement at;
    at.anchor = kAnchorBottomCentre;
    at.angle = 0;
    at.widthPct = d.centerCharWidthPct;
    at.heightPct = d.centerCharHeightPct;
    at.reversed = false;
    at.inverse = false;
    at.sidePx = r.sidePx;

    std::vector<double> advances;
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<TGlyphRecord>& line = lines[i];
        y += heightScale * heights[i];
        advances.clear();
        double width = 0;
        for (const TGlyphRecord& g : line) {
            advances.push_back(
                glyphs.getcharl(g, r.sidePx, d.centerCharWidthPct, d.centerCharHeightPct));
            width += advances.back();
        }
        std::size_t gaps = line.size() - 1;
        for (std::size_t k = 1; k < line.size(); ++k)
            if (line[k].joinedToPrevious) --gaps;
        width += static_cast<double>(gaps) * d.centerCharGapMm;
        // Joined units overlap by a pixel, so rounding opens no crack.
        const double overlap = r.sidePx > 0 ? static_cast<double>(d.sizeMm) / r.sidePx : 0;
        width -= static_cast<double>(line.size() - 1 - gaps) * overlap;

        at.y = mmtop(d, r.sidePx, y - blockH / 2) + r.centerYPx;
        at.subY = mmtopFraction(d, r.sidePx, y - blockH / 2);
        double x = 0;
        for (std::size_t k = 0; k < line.size(); ++k) {
            x += advances[k] / 2;
            at.x = mmtop(d, r.sidePx, x - width / 2) + r.centerXPx;
            at.subX = mmtopFraction(d, r.sidePx, x - width / 2);
            glyphs.putchar(line[k], at, target);
            const bool joined = k + 1 < line.size() && line[k + 1].joinedToPrevious;
            x += advances[k] / 2 + (joined ? -overlap : d.centerCharGapMm);
        }
        y += d.centerLineGapMm;
    }
}

void putcenlines(RenderContext& ctx, const RichTextDocument& text, DrawingSurface& target) {
    PainterGlyphOps glyphs(ctx.design, ctx.render);
    putcenlines(ctx, text, target, glyphs);
}

void putcenlines(RenderContext& ctx, const RichTextDocument& text, Bitmap& target,
                 CenterGlyphOps& glyphs) {
    RasterSurface surface(target);
    putcenlines(ctx, text, surface, glyphs);
}

void putcenlines(RenderContext& ctx, const RichTextDocument& text, Bitmap& target) {
    RasterSurface surface(target);
    putcenlines(ctx, text, surface);
}

}  // namespace velund
