/*
 * Maps a face name and style to a ResolvedFont: the face that draws it, the fontconfig ranking to
 * fall back on, and, for a pi font that is not installed, the symbol table its bytes go through.
 * resolve memoizes by trimmed, lowered name and style, with a one-entry shortcut for repeated
 * identical calls. glyph and faceFor then pick, per character or per run, the primary face or the
 * first ranked face that has the glyphs, and glyph caches its choice per character.
 */
#include "platform/type/font_resolver.h"

#include <cctype>
#include <vector>

namespace velund {

namespace {

std::string_view trimmed(std::string_view s) {
    // The unsigned char cast keeps bytes above 0x7F in the range that isspace and tolower accept.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string lowerCase(std::string_view name) {
    std::string lower;
    lower.reserve(name.size());
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// For example, "Arial" bold, upright, without the symbol charset gives "arial\nb--".
std::string keyOf(std::string_view name, bool bold, bool italic, bool symbolCharset) {
    std::string key = lowerCase(name);
    key += '\n';
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    key += symbolCharset ? 's' : '-';
    return key;
}

}  // namespace

ResolvedFont& FontResolver::resolve(std::string_view faceName, bool bold, bool italic,
                                    bool symbolCharset) {
    // The shortcut compares the untrimmed name, so " Arial" after "Arial" misses it but still
    // finds the same map entry.
    if (last_ != nullptr && lastBold_ == bold && lastItalic_ == italic &&
        lastSymbol_ == symbolCharset && lastName_ == faceName)
        return *last_;
    const std::string_view name = trimmed(faceName);
    std::string key = keyOf(name, bold, italic, symbolCharset);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        ResolvedFont* font = nullptr;
        if (resolvesInFull(name)) {
            // The font has its own heap allocation, so the pointer kept in fonts_ stays valid as
            // owned_ grows.
            owned_.push_back(build(name, bold, italic, symbolCharset));
            font = owned_.back().get();
        } else {
            // The default face of the style, resolved once as the empty name.
            font = &resolve("", bold, italic, symbolCharset);
        }
        // Uninstalled names past the limit map to the default entry, so each such key is resolved
        // only once.
        it = fonts_.emplace(std::move(key), font).first;
    }
    // The recursive call above overwrote the shortcut fields, so they are set again here for this
    // request.
    last_ = it->second;
    lastName_.assign(faceName);
    lastBold_ = bold;
    lastItalic_ = italic;
    lastSymbol_ = symbolCharset;
    return *last_;
}

bool FontResolver::resolvesInFull(std::string_view name) {
    // Empty and known symbol-font names always get their own resolution, and so do the first
    // kMaxUnknownNames uninstalled names; later ones share the default face.
    if (name.empty() || symbolFontOf(name) != SymbolFont::None) return true;
    if (installed(name, lowerCase(name))) return true;
    return unknownNames_++ < kMaxUnknownNames;
}

bool FontResolver::installed(std::string_view name, const std::string& lower) {
    // The first kNamedLookups checks ask fontconfig only for the fonts bearing the name. After
    // that, the full family list is lowered into a set once and every check uses it.
    if (!installedLower_ && namedLookups_ < kNamedLookups) {
        ++namedLookups_;
        // Only the fonts that can bear this name are listed, not every
        // installed font.
        for (const std::string& family : installedFamiliesNamed(name))
            if (lowerCase(family) == lower) return true;
        return false;
    }
    if (!installedLower_) {
        installedLower_.emplace();
        for (const std::string& family : installedFontFamilies())
            installedLower_->insert(lowerCase(family));
    }
    return installedLower_->contains(lower);
}

std::unique_ptr<ResolvedFont> FontResolver::build(std::string_view name, bool bold, bool italic,
                                                  bool symbolCharset) {
    auto font = std::make_unique<ResolvedFont>();
    const SymbolFont named = symbolFontOf(name);
    // A request is symbolic when the name is a known symbol font or the caller asked for the
    // symbol charset.
    const bool symbolic = named != SymbolFont::None || symbolCharset;

    const std::string family(name);
    FaceCandidates found = findFaces({&family, 1}, bold, italic);
    // Mostly the best face serves, and the rest of the ranking waits until a
    // character it lacks asks for it.
    if (FontFace* best = openPlainBest(found)) {
        font->primary = best;
    } else {
        for (int i = 0; i < found.size(); ++i) {
            FontFace* face = faces_.open(found.file(i), found.index(i));
            if (face == nullptr) continue;
            if (face->symbolOnly()) {
                // A symbol face stands in for no other name.
                if (!found.hasFamily(i, name)) continue;
                font->faceSymbol = true;
            }
            font->primary = face;
            break;
        }
    }
    // A matched symbol face, or a request that is not symbolic, keeps this ranking for fallback. A
    // symbolic request drawn by a plain face falls through to the table path.
    if (font->faceSymbol || !symbolic) {
        font->candidates = std::move(found);
        return font;
    }

    // A pi font that is not installed: its bytes become Unicode characters
    // drawn from the symbol faces.
    font->table = named != SymbolFont::None ? named : SymbolFont::Symbol;
    std::vector<std::string> families;
    for (const char* f : symbolSubstituteFamilies())
        families.emplace_back(f);
    font->candidates = findFaces(families, bold, italic);
    font->primary = openPlainBest(font->candidates);
    // Only non-symbol faces are taken, because the table already turns bytes into Unicode
    // characters.
    for (int i = 0; font->primary == nullptr && i < font->candidates.size(); ++i) {
        FontFace* face = faces_.open(font->candidates.file(i), font->candidates.index(i));
        if (face != nullptr && !face->symbolOnly()) {
            font->primary = face;
            break;
        }
    }
    return font;
}

FontFace* FontResolver::openPlainBest(const FaceCandidates& found) {
    const std::optional<FaceCandidates::Face> best = found.best();
    FontFace* face = best ? faces_.open(best->file, best->index) : nullptr;
    // A symbol-only best face is refused here, which leaves the caller to search the ranking.
    return face != nullptr && !face->symbolOnly() ? face : nullptr;
}

GlyphRef FontResolver::glyph(ResolvedFont& font, char32_t ch) {
    auto it = font.glyphs.find(ch);
    // Misses are cached too, as the primary face with index 0.
    if (it != font.glyphs.end()) return it->second;
    GlyphRef ref{font.primary, 0};
    if (font.primary != nullptr) {
        ref.index = font.primary->glyphIndex(ch);
        // A font drawn by a matched symbol face never falls back to other faces.
        if (ref.index == 0 && !font.faceSymbol) {
            for (int i = 0; i < font.candidates.size(); ++i) {
                // Fontconfig's recorded coverage filters the faces before any of them is opened.
                if (!font.candidates.covers(i, ch)) continue;
                FontFace* face = faces_.open(font.candidates.file(i), font.candidates.index(i));
                if (face == nullptr || face == font.primary || face->symbolOnly()) continue;
                if (const FT_UInt index = face->glyphIndex(ch); index != 0) {
                    ref = {face, index};
                    break;
                }
            }
        }
    }
    font.glyphs.emplace(ch, ref);
    return ref;
}

FontFace* FontResolver::faceFor(ResolvedFont& font, std::u32string_view chars) {
    if (chars.empty() || font.primary == nullptr) return font.primary;
    if (chars.size() == 1) return glyph(font, chars.front()).face;
    auto hasAll = [&](FontFace& face) {
        for (char32_t ch : chars)
            if (face.glyphIndex(ch) == 0) return false;
        return true;
    };
    // A run stays in one face where it can: first the primary, then the first ranked face that
    // covers the first character and has every character. Otherwise the face of the first
    // character's glyph is used.
    if (hasAll(*font.primary)) return font.primary;
    if (!font.faceSymbol) {
        for (int i = 0; i < font.candidates.size(); ++i) {
            if (!font.candidates.covers(i, chars.front())) continue;
            FontFace* face = faces_.open(font.candidates.file(i), font.candidates.index(i));
            if (face == nullptr || face == font.primary || face->symbolOnly()) continue;
            if (hasAll(*face)) return face;
        }
    }
    return glyph(font, chars.front()).face;
}

}  // namespace velund
