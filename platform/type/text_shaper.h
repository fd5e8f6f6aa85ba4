// Shaping with HarfBuzz over the glyph engine's own FreeType faces: a run of
// characters of one direction becomes clusters of glyphs (glyph_cluster.h).
//
// Faces: every grapheme (a character with the marks, joiners and variation
// selectors after it) is set in the first face that has all of its
// characters — the primary face of the font, then fontconfig's fallback order
// — so a mark stays in its letter's face; a neutral character (space,
// punctuation, digit) stays in the face of the grapheme before it when that
// face has it. Consecutive graphemes of one face are shaped together, with
// the text around them as context (Arabic letters join across a change of
// face as they would within one). Shaping is in font units, unhinted: no
// size enters it.
//
// Not thread-safe; belongs to the engine that owns the faces.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/type/font_engine.h"
#include "platform/type/font_resolver.h"

struct hb_font_t;
struct hb_buffer_t;

namespace velund {

class TextShaper {
  public:
    explicit TextShaper(FontResolver& resolver);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Shapes text[begin, end) set in `font`, all in one direction; `plain`
    // turns kerning and ligatures off. The clusters come in logical order and
    // cover the range without gaps; none when the font has no face.
    std::vector<ShapedCluster> shape(ResolvedFont& font, std::u32string_view text,
                                     std::size_t begin, std::size_t end, bool rightToLeft,
                                     bool plain);

  private:
    hb_font_t* fontOf(FontFace& face);
    bool shapeRun(FontFace& face, std::u32string_view text, std::size_t begin, std::size_t end,
                  bool rightToLeft, bool plain, std::vector<ShapedCluster>& out);

    FontResolver& resolver_;
    std::unordered_map<FontFace*, hb_font_t*> fonts_;
    hb_buffer_t* buffer_;
};

}  // namespace velund
