#include "center/center_lines.h"

#include "platform/draw/raster_surface.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "edgetext/row_glyphs.h"
#include "edgetext/stars.h"
#include "outline/geometry.h"
#include "platform/text/charset.h"

namespace velund {

std::size_t centerLineCount(const RichTextDocument& text) {
    std::size_t count = text.lineCount();
    // A line break at the very end starts no further line.
    if (count > 1 && !text.empty() && text.text().back() == U'\n') --count;
    return count;
}

std::vector<TGlyphRecord> centerLineUnits(const RichTextDocument& text, std::size_t i,
                                          const TSealDesign& design, FontEngine& engine) {
    const int lineNumber = static_cast<int>(std::min<std::size_t>(i + 1, kRowCount));
    const int starKind = design.rows[lineNumber].starKind;
    std::vector<TGlyphRecord> units =
        lineUnits(text.line(i), starKind, design.centerMmPerPt, engine);
    // An empty line stands as one tiny space.
    if (units.empty()) units.push_back(placeholderGlyph());
    return units;
}

std::vector<std::vector<TGlyphRecord>> centerGlyphLines(const RichTextDocument& text,
                                                        const TSealDesign& design,
                                                        FontEngine& engine) {
    const std::size_t count = centerLineCount(text);
    std::vector<std::vector<TGlyphRecord>> lines(count);
    for (std::size_t i = 0; i < count; ++i)
        lines[i] = centerLineUnits(text, i, design, engine);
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
    double inkReachPx(const TGlyphRecord& glyph, const GlyphPainter::Placement& at) override {
        return painter_.inkReachPx(glyph, at);
    }
    void pass(const TGlyphRecord& glyph) override { painter_.pass(glyph); }

  private:
    GlyphPainter painter_;
};

double lineHeight(const std::vector<TGlyphRecord>& glyphs) {
    double h = glyphs.front().sizeMm;
    for (const TGlyphRecord& g : glyphs)
        h = std::max(h, g.sizeMm);
    return h;
}

// What a line leaves behind when it is passed instead of drawn: the baseline
// calibration runs at every change of font name, so after the line the
// calibration in force is that of its last change. A line of one font name
// changes it only when the name differs from the one before the line
// (replayed by passing its first glyph); a line with a change inside takes
// the calibration of its last change whatever came before (replayed by
// passing the glyph before that change, then the glyph at it).
struct PassedLine {
    double height = 0;
    double reach = 0;  // the largest ink reach of its glyphs
    bool changes = false;
    std::uint8_t firstCharset = 1, lastCharset = 1;
    int first = 0, beforeLast = 0, last = 0;  // font names, by number
};

class FontNames {
  public:
    int number(const std::string& name) {
        const auto [it, added] = numbers_.try_emplace(name, static_cast<int>(names_.size()));
        if (added) names_.push_back(name);
        return it->second;
    }
    const std::string& name(int number) const { return names_[static_cast<std::size_t>(number)]; }

  private:
    std::unordered_map<std::string, int> numbers_;
    std::vector<std::string> names_;
};

void replay(const PassedLine& line, const FontNames& names, CenterGlyphOps& glyphs) {
    TGlyphRecord g;
    if (!line.changes) {
        g.fontName = names.name(line.first);
        g.charset = line.firstCharset;
        glyphs.pass(g);
        return;
    }
    g.fontName = names.name(line.beforeLast);
    glyphs.pass(g);
    g.fontName = names.name(line.last);
    g.charset = line.lastCharset;
    glyphs.pass(g);
}

}  // namespace

void putcenlines(RenderContext& ctx, const RichTextDocument& text, DrawingSurface& target,
                 CenterGlyphOps& glyphs) {
    const TSealDesign& d = ctx.design;
    const TRenderState& r = ctx.render;
    const double heightScale = d.centerCharHeightPct / 100.0;

    GlyphPainter::Placement at;
    at.anchor = kAnchorBottomCentre;
    at.angle = 0;
    at.widthPct = d.centerCharWidthPct;
    at.heightPct = d.centerCharHeightPct;
    at.reversed = false;
    at.inverse = false;
    at.sidePx = r.sidePx;

    // Only a target with pixels leaves out what cannot reach it. Its lines
    // are read once for their heights and reaches and again only where they
    // are drawn; a recording keeps every line's units from the first reading.
    const bool culls = target.pixels() != nullptr;
    const std::size_t count = centerLineCount(text);
    std::vector<std::vector<TGlyphRecord>> kept;
    std::vector<PassedLine> passed(count);
    FontNames names;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<TGlyphRecord> units = centerLineUnits(text, i, d, glyphs.engine());
        PassedLine& p = passed[i];
        p.height = lineHeight(units);
        sum += p.height;
        if (!culls) {
            kept.push_back(std::move(units));
            continue;
        }
        for (std::size_t k = 0; k < units.size(); ++k) {
            p.reach = std::max(p.reach, glyphs.inkReachPx(units[k], at));
            if (k > 0 && units[k].fontName != units[k - 1].fontName) {
                p.changes = true;
                p.beforeLast = names.number(units[k - 1].fontName);
                p.last = names.number(units[k].fontName);
                p.lastCharset = units[k].charset;
            }
        }
        p.first = names.number(units.front().fontName);
        p.firstCharset = units.front().charset;
    }
    const double blockH = heightScale * (sum + static_cast<double>(count - 1) * d.centerLineGapMm);

    std::vector<TGlyphRecord> units;
    std::vector<double> advances, reaches;
    double y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        y += heightScale * passed[i].height;
        at.y = mmtop(d, r.sidePx, y - blockH / 2) + r.centerYPx;
        at.subY = mmtopFraction(d, r.sidePx, y - blockH / 2);
        if (culls && (at.y + passed[i].reach < 0 || at.y - passed[i].reach > target.height())) {
            replay(passed[i], names, glyphs);
            y += d.centerLineGapMm;
            continue;
        }
        if (culls) units = centerLineUnits(text, i, d, glyphs.engine());
        const std::vector<TGlyphRecord>& line = culls ? units : kept[i];
        reaches.clear();
        if (culls) {
            for (const TGlyphRecord& g : line)
                reaches.push_back(glyphs.inkReachPx(g, at));
        }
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

        double x = 0;
        for (std::size_t k = 0; k < line.size(); ++k) {
            x += advances[k] / 2;
            at.x = mmtop(d, r.sidePx, x - width / 2) + r.centerXPx;
            at.subX = mmtopFraction(d, r.sidePx, x - width / 2);
            if (culls && (at.x + reaches[k] < 0 || at.x - reaches[k] > target.width()))
                glyphs.pass(line[k]);
            else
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
