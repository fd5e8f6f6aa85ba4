// Edge text speed: the rows laid by putalllines alone (the frame already
// drawn, as the pipeline leaves it), reported per glyph, and the whole render
// of the same seal for comparison.
//
//  - the seal "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ" / "* МОСКВА *" on the
//    start-up circle at 1000 and 2800 px;
//  - 50 rows of 40 characters (0.25 mm high) at 1000 px, with and without
//    the shaping step;
//  - 12 rows of shaped Arabic and Hebrew at 1000 px.
#include <benchmark/benchmark.h>

#include <string>

#include "edgetext/edge_layers.h"
#include "edgetext/putalllines.h"
#include "model/render_pipeline.h"
#include "outline/lineit.h"
#include "platform/type/font_engine.h"

namespace velund {
namespace {

struct EdgeBench {
    EdgeBench() {
        reporter.setSink([](const std::string&) {});
    }

    void sealText() {
        CharFormat f;
        f.fontName = "Arial";
        f.sizePt = 15;
        texts.upperRows =
            RichTextDocument::fromPlainText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", f);
        texts.lowerRows = RichTextDocument::fromPlainText("* МОСКВА *", f);
    }
    void fiftyRows() {
        CharFormat f;
        f.fontName = "Arial";
        f.sizePt = 1;
        design.edgeMmPerPt = 0.25;
        std::string text;
        for (int r = 0; r < 50; ++r)
            text += "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬ\n";
        texts.upperRows = RichTextDocument::fromPlainText(text, f);
    }

    void shapedRows() {
        CharFormat f;
        f.fontName = "Arial";
        f.sizePt = 3;
        std::string upper, lower;
        for (int r = 0; r < 12; ++r) {
            upper += "شركة العربية للتجارة والصناعة\n";
            lower += "חברת שלום עולם בע\"מ 2024\n";
        }
        texts.upperRows = RichTextDocument::fromPlainText(upper, f);
        texts.lowerRows = RichTextDocument::fromPlainText(lower, f);
    }

    // Lays the rows once as a render at full resolution would, after a frame
    // 1 mm deep; returns the glyphs placed.
    long long lay(Bitmap& target) {
        render.depthMm = 1.0;
        render.depthLimitMm = design.radiusMm;
        render.centerXPx = target.width() / 2;
        render.centerYPx = target.height() / 2;
        render.sidePx = target.width();
        render.fullResolution = true;
        render.measuredFontName = "noname";
        GlyphPainter painter(design, render);
        long long glyphs = 0;
        EdgeLayout layout(
            ctx, painter, target,
            counting ? GlyphObserver([&](const PlacedGlyph&) { ++glyphs; }) : GlyphObserver());
        putalllines(layout, texts);
        return glyphs;
    }

    TSealDesign design = startupDesign();
    TSealTexts texts = startupTexts();
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    RenderContext ctx{design, render, progress};
    bool counting = false;
};

void layRows(benchmark::State& state, EdgeBench& b, int side) {
    Bitmap target(side, side, PixelFormat::Rgb16, 0xFDFDFD);
    b.counting = true;
    const long long glyphs = b.lay(target);
    b.counting = false;
    for (auto _ : state) {
        b.lay(target);
        benchmark::DoNotOptimize(target.row(0));
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    // Seconds per glyph.
    state.counters["per_glyph"] = benchmark::Counter(
        static_cast<double>(glyphs),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EdgeTextSeal1000(benchmark::State& state) {
    EdgeBench b;
    b.sealText();
    layRows(state, b, 1000);
}
BENCHMARK(BM_EdgeTextSeal1000)->Unit(benchmark::kMillisecond);

void BM_EdgeTextSeal2800(benchmark::State& state) {
    EdgeBench b;
    b.sealText();
    layRows(state, b, 2800);
}
BENCHMARK(BM_EdgeTextSeal2800)->Unit(benchmark::kMillisecond);

// shaping:0 lays every line one character at a time, as before shaping
// existed; shaping:1 is what the program does. The two differ only by the
// look at each line that finds nothing to shape.
void BM_EdgeText50Rows1000(benchmark::State& state) {
    EdgeBench b;
    b.fiftyRows();
    FontEngine::instance().setShaping(state.range(0) != 0);
    layRows(state, b, 1000);
    FontEngine::instance().setShaping(true);
}
BENCHMARK(BM_EdgeText50Rows1000)->ArgName("shaping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Shaped text: an Arabic upper line and a Hebrew lower line in each of 12
// rows.
void BM_EdgeTextShapedRows1000(benchmark::State& state) {
    EdgeBench b;
    b.shapedRows();
    layRows(state, b, 1000);
}
BENCHMARK(BM_EdgeTextShapedRows1000)->Unit(benchmark::kMillisecond);

// The whole render of the seal: frame, edge text, outline line.
void BM_SealRender2800(benchmark::State& state) {
    EdgeBench b;
    b.sealText();
    RenderLayers layers;
    addOutlineLayers(layers);
    addEdgeTextLayers(layers, b.texts);
    Renderer renderer(b.design, b.render, b.progress, layers);
    Bitmap target(2800, 2800, PixelFormat::Rgb16);
    for (auto _ : state) {
        renderer.preview(target, true);
        benchmark::DoNotOptimize(target.row(0));
    }
}
BENCHMARK(BM_SealRender2800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velund
