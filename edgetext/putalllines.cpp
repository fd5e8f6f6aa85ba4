#include "edgetext/putalllines.h"

#include <string>

#include "edgetext/circleit.h"
#include "edgetext/row_glyphs.h"
#include "outline/lineit.h"

namespace velund {

void putalllines(EdgeLayout& layout, const TSealTexts& texts) {
    RenderContext& ctx = layout.ctx;
    const TSealDesign& d = ctx.design;
    TRenderState& render = ctx.render;

    const int rows = edgeRowCount(texts);
    for (int r = 1; r <= rows; ++r) {
        layout.rowNumber = r;
        const TLineParams& row = d.rows[r];

        render.depthMm += row.topMarginMm;
        if (render.depthMm > render.depthLimitMm) return;

        const auto line = static_cast<std::size_t>(r - 1);
        FontEngine& engine = layout.painter.engine();
        layout.upperGlyphs = lineGlyphs(texts.upperRows, line, row.starKind, d.edgeMmPerPt, engine);
        layout.lowerGlyphs = lineGlyphs(texts.lowerRows, line, row.starKind, d.edgeMmPerPt, engine);
        if (layout.upperGlyphs.empty() && layout.lowerGlyphs.empty())
            layout.upperGlyphs.push_back(placeholderGlyph());

        const std::string number = std::to_string(r);
        ctx.progress.setPrefix(kRowPrefix + number + ": ");
        ctx.progress.start(
            static_cast<std::int32_t>(layout.upperGlyphs.size() + layout.lowerGlyphs.size()));
        circleit(layout, row.position, row.inversion, row.charWidthPct, row.charHeightPct);
        render.rowNumber = static_cast<std::uint8_t>(r);
        render.reversedLine = layout.reversedLine;
        render.pathLengthMm = layout.path.lengthMm;

        render.depthMm += row.bottomMarginMm;
        if (render.depthMm > render.depthLimitMm) return;

        if (row.underline.thicknessMm > 0) {
            ctx.progress.setPrefix(kUnderlinePrefix + number + ": ");
            const BandSpec underline{
                .fill = row.underlineOfPictures ? BandFill::Pictures : BandFill::RingLines,
                .line1Mm = row.underline.thicknessMm,
                .depthMm = render.depthMm,
                .color = row.underlineColor,
                .picture = &d.underlineBitmaps[r],
                .count = row.underline.count,
                .params = &row.underline};
            lineit(ctx, underline, layout.target);
        }
    }
}

}  // namespace velund
