// A shaped cluster: the glyphs that HarfBuzz made of a few characters that
// are drawn as one (a letter with its marks, a ligature, a joined Arabic
// letter, an Indic syllable), all from one face, in font units of that face.
//
// The glyphs are in visual order, left to right, whatever the direction of
// the text: glyph i starts where the advances of glyphs 0..i-1 end, moved by
// its offset (y upward). The cluster's box starts at x = 0 and is as wide as
// the sum of the advances; it is drawn, measured and turned like a single
// character (FontEngine::draw, measure and outline with a GlyphCluster).
#pragma once

#include <string>
#include <vector>

namespace velund {

struct ShapedGlyph {
    unsigned index = 0;  // glyph index in the face; 0 is its missing-glyph box
    int advance = 0;     // horizontal advance, font units
    int offsetX = 0;     // font units, rightward
    int offsetY = 0;     // font units, upward
    friend bool operator==(const ShapedGlyph&, const ShapedGlyph&) = default;
};

struct GlyphCluster {
    std::string faceFile;  // the face the glyphs belong to
    int faceIndex = 0;     // its index in the file
    std::vector<ShapedGlyph> glyphs;
    bool rightToLeft = false;  // shaped in a right-to-left run

    long long advance() const {
        long long sum = 0;
        for (const ShapedGlyph& g : glyphs)
            sum += g.advance;
        return sum;
    }
    friend bool operator==(const GlyphCluster&, const GlyphCluster&) = default;
};

}  // namespace velund
