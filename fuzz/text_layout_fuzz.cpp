// libFuzzer entry for shaping and bidirectional layout: any text in any mix
// of fonts, charsets and sizes, as upper, lower and centre lines, becomes
// units and is rendered without a crash; every unit stands for at least one
// character, and no line gives more units than it has characters.
//
// Input: pairs of bytes. The first byte of a pair picks a range of characters
// (Arabic, Hebrew, Devanagari, combining marks, bidirectional controls,
// joiners, Latin, Cyrillic, digits and punctuation, stars, line breaks, any
// code point) and, in its top bits, one of a few formats; the second byte is
// the offset in the range.
//
// The seal around the text is made once per process: the start-up design
// with its pictures cut to a few pixels and none in the centre (they take no
// part in laying out text), drawn onto one 96 x 96 bitmap used again for
// every input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "center/center_layers.h"
#include "edgetext/edge_layers.h"
#include "edgetext/row_glyphs.h"
#include "fuzz/small_pictures.h"
#include "model/render_pipeline.h"
#include "outline/lineit.h"
#include "platform/pixels/bitmap.h"
#include "platform/type/font_engine.h"

namespace {

using velund::CharFormat;
using velund::RichChar;

struct Range {
    char32_t first;
    unsigned size;
};

constexpr std::array<Range, 16> kRanges = {{
    {0x0600, 0x100},  // Arabic
    {0x0590, 0x70},   // Hebrew
    {0x0900, 0x80},   // Devanagari
    {0x0300, 0x70},   // combining marks
    {0x200B, 0x5},    // zero-width space, joiners, LRM, RLM
    {0x202A, 0x5},    // embeddings and overrides
    {0x2066, 0x4},    // isolates
    {0x0041, 0x3A},   // Latin
    {0x0410, 0x40},   // Cyrillic
    {0x0020, 0x20},   // digits and punctuation
    {0x0660, 0x10},   // Arabic-Indic digits
    {0x0E00, 0x80},   // Thai
    {U'*', 1},
    {U'\n', 1},
    {0xFB50, 0xB0},   // Arabic presentation forms
    {0xD800, 0x100},  // surrogate halves: not characters
}};

std::array<CharFormat, 4> formats() {
    std::array<CharFormat, 4> f{};
    f[0].fontName = "Arial";
    f[1].fontName = "Times New Roman";
    f[1].bold = true;
    f[1].sizePt = 30;
    f[2].fontName = "Wingdings";
    f[3].fontName = "Arial";
    f[3].charset = 177;  // Hebrew code page
    f[3].italic = true;
    f[3].sizePt = 6;
    return f;
}

// What every input shares: the seal's design, the texts the layers read and
// the layers themselves (which keep a reference to the texts), the bitmap.
struct Fixture {
    std::array<CharFormat, 4> formats = ::formats();
    velund::TSealDesign design = velund::startupDesign();
    velund::TSealTexts texts = velund::startupTexts();
    velund::RenderLayers layers;
    velund::Bitmap target{96, 96, velund::PixelFormat::Rgb16};

    Fixture() {
        using velund::fuzzing::smallPicture;
        for (velund::TCenterPicture& p : design.pictures) {
            p.bitmap = smallPicture(p.bitmap);
            p.inCenter = false;
        }
        for (velund::Bitmap& b : design.underlineBitmaps)
            b = smallPicture(b);
        design.framePicture = smallPicture(design.framePicture);
        velund::addOutlineLayers(layers);
        velund::addEdgeTextLayers(layers, texts);
        velund::addCenterLayers(layers, texts);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size > 4000) return 0;
    std::vector<RichChar> chars;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const Range& r = kRanges[data[i] & 0x0F];
        const char32_t ch = r.first + data[i + 1] % r.size;
        chars.push_back({ch, fixture.formats[(data[i] >> 6) & 3]});
    }

    // One line's units.
    velund::FontEngine& engine = velund::FontEngine::instance();
    std::vector<RichChar> line;
    for (const RichChar& c : chars)
        if (c.ch != U'\n') line.push_back(c);
    const std::vector<velund::TGlyphRecord> units =
        velund::lineUnits(std::span<const RichChar>(line), 3, 0.2, engine);
    if (units.size() > line.size()) std::abort();

    // The same text as upper, lower and centre lines of a small seal.
    velund::RichTextDocument doc;
    for (const RichChar& c : chars)
        doc.append(std::u32string(1, c.ch), c.format);
    velund::TSealDesign design = fixture.design;
    fixture.texts.upperRows = doc;
    fixture.texts.lowerRows = doc;
    fixture.texts.centerLines = std::move(doc);
    velund::TRenderState render;
    velund::ProgressReporter reporter;
    reporter.setSink([](const std::string&) {});
    velund::RenderProgress progress{render, reporter};
    velund::Renderer renderer(design, render, progress, fixture.layers);
    renderer.preview(fixture.target, true);
    return 0;
}
