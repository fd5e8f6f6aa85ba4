// From a face name and style to the faces that draw it: the primary face
// (whose metrics set the text cell), how bytes of a symbol font are read,
// and the glyph of each character, falling back to other faces for
// characters the primary lacks.
//
// Each distinct name, style and charset is resolved once for the life of the
// resolver, and references stay valid. Asking fontconfig for a name costs
// about a millisecond, so a text naming thousands of fonts could take many
// seconds: installed families are always resolved in full, and so are the
// first kMaxUnknownNames names that are not installed (fontconfig may still
// alias them, "Arial" to a metric twin); further names that are not
// installed share the default face of their style. Whether a name is
// installed is asked of fontconfig by that name for the first
// kNamedLookups names, then answered from the list of every installed family,
// read once (one listing costs about what a few dozen lookups by name do).
//
// Not thread-safe.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/type/font_face_cache.h"
#include "platform/type/font_matcher.h"
#include "platform/type/symbol_map.h"

namespace velund {

struct GlyphRef {
    FontFace* face = nullptr;
    FT_UInt index = 0;  // 0: the face's missing-glyph box
};

struct ResolvedFont {
    FontFace* primary = nullptr;  // null only when no face at all can be loaded
    // A pi font drawn through its Unicode table (None otherwise).
    SymbolFont table = SymbolFont::None;
    // The primary face is a real symbol face: bytes go through its own map.
    bool faceSymbol = false;
    FaceCandidates candidates;  // fallback order
    std::unordered_map<char32_t, GlyphRef> glyphs;
};

class FontResolver {
  public:
    static constexpr int kMaxUnknownNames = 100;
    static constexpr int kNamedLookups = 32;

    explicit FontResolver(FaceCache& faces) : faces_(faces) {}

    // `symbolCharset`: the text is symbol-encoded (charset 2) whatever the name.
    ResolvedFont& resolve(std::string_view faceName, bool bold, bool italic, bool symbolCharset);

    // The face and glyph drawing `ch`; the face is null only when `font` has
    // no primary face.
    GlyphRef glyph(ResolvedFont& font, char32_t ch);

    // The face that draws all of `chars` (a character with the marks after
    // it) together: the primary face when it has them all, else the first
    // face of the fallback order that has them all, else the face that draws
    // the first character. Null only when `font` has no primary face.
    FontFace* faceFor(ResolvedFont& font, std::u32string_view chars);

  private:
    std::unique_ptr<ResolvedFont> build(std::string_view name, bool bold, bool italic,
                                        bool symbolCharset);
    // The best face of `found` opened, when it opens and is no symbol face.
    FontFace* openPlainBest(const FaceCandidates& found);
    // Whether `name` is resolved in full (see above).
    bool resolvesInFull(std::string_view name);
    // Whether `name` (in lower case) is an installed family's name.
    bool installed(std::string_view name, const std::string& lower);

    FaceCache& faces_;
    std::unordered_map<std::string, ResolvedFont*> fonts_;  // by name, style and charset
    std::vector<std::unique_ptr<ResolvedFont>> owned_;
    int unknownNames_ = 0;
    int namedLookups_ = 0;
    // Every installed family's name in lower case, once kNamedLookups
    // names have been looked up.
    std::optional<std::unordered_set<std::string>> installedLower_;
    // The last request, answered without building a key.
    std::string lastName_;
    bool lastBold_ = false, lastItalic_ = false, lastSymbol_ = false;
    ResolvedFont* last_ = nullptr;
};

}  // namespace velund
