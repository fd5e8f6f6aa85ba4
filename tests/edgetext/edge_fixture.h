// A seal with the outline's and the edge text's layers, the texts of its two
// edge documents, and a record of every glyph the edge text places.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edgetext/edge_layers.h"
#include "model/render_pipeline.h"
#include "outline/lineit.h"
#include "outline/shapes.h"

namespace velund::test_support {

inline constexpr Color kBackground = 0xFDFDFD;

inline CharFormat arial(int sizePt = 15) {
    CharFormat f;
    f.fontName = "Arial";
    f.sizePt = sizePt;
    return f;
}

struct EdgeFixture : ::testing::Test {
    EdgeFixture() {
        addOutlineLayers(renderer.layers());
        addEdgeTextLayers(renderer.layers(), texts,
                          [this](const PlacedGlyph& g) { placed.push_back(g); });
        renderer.setPreviewWindowVisible(true);
        reporter.setSink([this](const std::string& t) { status.push_back(t); });
    }

    // Upper and lower lines, one document line per row, in one format.
    void setText(const std::string& upper, const std::string& lower,
                 const CharFormat& format = arial()) {
        texts.upperRows = RichTextDocument::fromPlainText(upper, format);
        texts.lowerRows = RichTextDocument::fromPlainText(lower, format);
    }

    void useRectangle(double a, double b) {
        design.outlineKind = TOutlineKind::Rectangle;
        design.radiusXMm = a;
        design.radiusYMm = b;
        buildRectangle(design, a, b);
    }
    void usePolygon(int corners, double r) {
        design.outlineKind = TOutlineKind::Polygon;
        design.radiusMm = r;
        buildRegularPolygon(design, corners, r, 0);
    }
    void useEllipse(double a, double b) {
        design.outlineKind = TOutlineKind::Ellipse;
        design.radiusXMm = a;
        design.radiusYMm = b;
    }

    Bitmap render(int side = 1000, bool full = false) {
        Bitmap target(side, side, PixelFormat::Rgb16);
        placed.clear();
        renderer.preview(target, full);
        return target;
    }

    std::vector<PlacedGlyph> placedOf(bool reversed) const {
        std::vector<PlacedGlyph> out;
        for (const PlacedGlyph& g : placed)
            if (g.reversed == reversed) out.push_back(g);
        return out;
    }

    TSealDesign design = startupDesign();
    TSealTexts texts = startupTexts();
    TRenderState renderState;
    ProgressReporter reporter;
    RenderProgress progress{renderState, reporter};
    Renderer renderer{design, renderState, progress};
    std::vector<PlacedGlyph> placed;
    std::vector<std::string> status;
};

}  // namespace velund::test_support
