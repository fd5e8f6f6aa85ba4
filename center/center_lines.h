// putcenlines: the rows of text set horizontally in the middle of the seal,
// read from the centre editor's document and drawn last in the render.
//
// Layout of the block (all lengths in millimetres, pixels through mmtop over
// render.sidePx):
//  1. lines: the document's lines; a line break after the last line starts no
//     further line. Each character becomes a glyph record in its own font,
//     style, charset and colour, sized points × centerMmPerPt; a '*' is the
//     star of edge row N's star kind for centre line N (row 50's kind for
//     lines past 50). The records become the units placed, in visual order
//     (edgetext/glyph_units.h: shaped clusters for right-to-left and complex
//     text). A line without characters, and so an empty document, gets one
//     "Arial" space 0.00001 mm high, so it adds almost nothing but its line
//     gaps.
//  2. line height h_i: the largest glyph size of the line; block height
//     H = heightPct / 100 × (h_1 + ... + h_n + (n − 1) × centerLineGapMm).
//  3. line i: y += heightPct / 100 × h_i (y is the line's bottom, from 0);
//     its width W = the glyph advances (getcharl) plus centerCharGapMm between
//     them (before a unit joined to the one before it none, and the two
//     overlap by a pixel); glyph k is drawn by putchar with its bottom centre (anchor 0) at
//     angle 0 at X = mmtop(x − W / 2) + centerXPx, Y = mmtop(y − H / 2) +
//     centerYPx, where x is the middle of its advance from the line's start;
//     then y += centerLineGapMm.
// The line gap enters H scaled by the height percentage but the running y
// unscaled, so at other heights than 100 % with a non-zero gap the block's
// middle lies (n − 1) × gap × (1 − heightPct / 100) / 2 mm below the centre
// (above it beyond 100 %). The centre layout keeps that rule.
//
// Lines are as long as the text makes them. The document is only read: its
// caret and selection stay as they are. No progress is reported.
//
// On a target with pixels, a line whose glyphs cannot reach the target (by
// the bound of CenterGlyphOps::inkReachPx) is neither measured nor drawn, and
// within a line a glyph out of reach is not drawn: a text of a million lines
// draws only the few the seal shows. Such glyphs are handed to
// CenterGlyphOps::pass, so what drawing leaves for the glyphs after them (the
// baseline calibration) stays the same. A recording keeps every glyph.

#pragma once

#include <cmath>
#include <vector>

#include "edgetext/glyph.h"
#include "model/render_pipeline.h"
#include "platform/pixels/bitmap.h"
#include "platform/text/rich_text.h"

namespace velund {

// The number of centre lines of `text` (step 1 above).
std::size_t centerLineCount(const RichTextDocument& text);
// The glyph records of centre line i (0-based, i < centerLineCount).
std::vector<TGlyphRecord> centerLineUnits(const RichTextDocument& text, std::size_t i,
                                          const TSealDesign& design, FontEngine& engine);
// The glyph records of the centre lines, line 1 first (step 1 above).
std::vector<std::vector<TGlyphRecord>> centerGlyphLines(
    const RichTextDocument& text, const TSealDesign& design,
    FontEngine& engine = FontEngine::instance());

// What the centre text needs of the glyph layer; GlyphPainter in a render.
class CenterGlyphOps {
  public:
    virtual ~CenterGlyphOps() = default;
    virtual double getcharl(const TGlyphRecord& glyph, int sidePx, int widthPct, int heightPct) = 0;
    virtual void putchar(const TGlyphRecord& glyph, const GlyphPainter::Placement& at,
                         DrawingSurface& target) = 0;
    // The engine that shapes the lines.
    virtual FontEngine& engine() { return FontEngine::instance(); }
    // A bound on how far from its anchor putchar puts ink for the glyph at
    // `at`, whatever its place (GlyphPainter::inkReachPx); infinite when
    // unknown, and then every glyph is drawn.
    virtual double inkReachPx(const TGlyphRecord& /*glyph*/,
                              const GlyphPainter::Placement& /*at*/) {
        return HUGE_VAL;
    }
    // A glyph laid out but not drawn, being out of reach of the target
    // (GlyphPainter::pass).
    virtual void pass(const TGlyphRecord& /*glyph*/) {}
};

// Lays out and draws the centre lines of `text` onto `target` with `glyphs`.
void putcenlines(RenderContext& ctx, const RichTextDocument& text, DrawingSurface& target,
                 CenterGlyphOps& glyphs);
// The same with a GlyphPainter over the render thread's font engine.
void putcenlines(RenderContext& ctx, const RichTextDocument& text, DrawingSurface& target);
// The same onto a bitmap.
void putcenlines(RenderContext& ctx, const RichTextDocument& text, Bitmap& target,
                 CenterGlyphOps& glyphs);
void putcenlines(RenderContext& ctx, const RichTextDocument& text, Bitmap& target);

}  // namespace velund
