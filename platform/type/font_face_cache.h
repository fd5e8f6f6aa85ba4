// FreeType faces of the glyph engine: one FT_Face per font file and index,
// the metrics the Windows font model needs from it, and its sized states.
//
// A FontFace keeps one FT_Size per em size it was asked for (up to a small
// bound, then they are dropped together) and, per size, the hinted advances
// of the glyphs measured at it. Nothing here depends on rotation: outlines
// are loaded untransformed and turned by the caller.
//
// Not thread-safe: a FaceCache and its faces belong to one thread.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace velund {

// Design metrics of a face, in font units.
struct FaceMetrics {
    int unitsPerEm = 2048;
    int winAscent = 0;   // cell above the baseline (OS/2 usWinAscent, else hhea)
    int winDescent = 0;  // cell below the baseline, positive
    int avgCharWidth = 0;
    int underlinePosition = 0;  // centre of the stroke, negative below the baseline
    int underlineThickness = 0;
    int strikeoutPosition = 0;  // top of the stroke above the baseline
    int strikeoutSize = 0;
    // How far any glyph's outline reaches from its origin in x or y (the
    // face's bounding box); 0 when the face gives no usable box.
    int boxReach = 0;
};

// Flags of every glyph load: hinted for one-bit output, outlines only.
inline constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

class FontFace {
  public:
    // Takes ownership of `face`, opened from `file` at `index`.
    FontFace(FT_Face face, std::string file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face ft() const { return face_; }
    const std::string& file() const { return file_; }
    int index() const { return index_; }
    const FaceMetrics& metrics() const { return metrics_; }
    const std::string& family() const { return family_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    // The face has a Microsoft Symbol character map and no Unicode one: its
    // glyphs are addressed as U+F000 + byte.
    bool symbolOnly() const { return symbolOnly_; }

    // Glyph index of a character, 0 where the face has none. A symbol-only
    // face also finds U+F0xx under the plain byte value.
    FT_UInt glyphIndex(char32_t ch) const;

    // Makes `em26` (pixels in 26.6) the active size; false if FreeType
    // refuses it.
    bool activateSize(FT_F26Dot6 em26);
    // Hinted advance of a glyph at the active size, 26.6 pixels; cached.
    FT_Pos hintedAdvance(FT_UInt glyph);
    // Unhinted advance in font units.
    FT_Pos designAdvance(FT_UInt glyph) const;

  private:
    struct SizeState {
        FT_Size size = nullptr;
        std::unordered_map<FT_UInt, FT_Pos> advances;
    };
    void dropSizes();

    FT_Face face_;
    std::string file_;
    int index_ = 0;
    FaceMetrics metrics_;
    std::string family_;
    bool bold_ = false;
    bool italic_ = false;
    bool symbolOnly_ = false;
    std::map<FT_F26Dot6, SizeState> sizes_;
    SizeState* active_ = nullptr;
};

class FaceCache {
  public:
    FaceCache();
    ~FaceCache();
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    FT_Library library() const { return library_; }
    // The face at `index` in `file`, opened once; nullptr when FreeType
    // cannot load it or it is not scalable.
    FontFace* open(const std::string& file, int index);

  private:
    FT_Library library_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<FontFace>> faces_;
};

}  // namespace velund
