/*
 * Wraps FreeType faces for the glyph engine. FaceCache opens each file and index once and owns the
 * resulting FontFace objects, and each FontFace reads its design metrics and style when it is
 * built. A caller activates an em size on a face before asking for hinted advances. Each size
 * keeps its own FT_Size and a per-glyph advance cache, and once the bound is reached all sizes of
 * a face are dropped together.
 */
#include "platform/type/font_face_cache.h"

#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <utility>

namespace velund {

namespace {

// Sized states kept per face before all of them are dropped and rebuilt.
constexpr std::size_t kMaxSizesPerFace = 32;

// Each metric falls back from the OS/2 table to the face's own fields, then to a fraction of the
// em. With a 2048-unit em and no usable data, the cell is 1638 above and 410 below the baseline,
// the underline is 102 thick at -204, and the strikeout sits at 614.
FaceMetrics readMetrics(FT_Face face) {
    FaceMetrics m;
    m.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const int em = m.unitsPerEm;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // An OS/2 table of version 0xFFFF counts as absent, and so do zero win metrics.
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        m.winAscent = os2->usWinAscent;
        m.winDescent = os2->usWinDescent;
    } else if (face->ascender - face->descender > 0) {
        m.winAscent = face->ascender;
        m.winDescent = -face->descender;
    } else {
        m.winAscent = em * 4 / 5;
        m.winDescent = em - m.winAscent;
    }
    if (os2 != nullptr && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) {
        m.avgCharWidth = os2->xAvgCharWidth;
    } else {
        FT_Fixed advance = 0;
        const FT_UInt x = FT_Get_Char_Index(face, 'x');
        // Without an OS/2 average, the unscaled advance of 'x' stands in, then half the em.
        if (x != 0 && FT_Get_Advance(face, x, FT_LOAD_NO_SCALE, &advance) == 0 && advance > 0)
            m.avgCharWidth = static_cast<int>(advance);
        else
            m.avgCharWidth = em / 2;
    }
    m.underlineThickness = face->underline_thickness > 0 ? face->underline_thickness : em / 20;
    m.underlinePosition = face->underline_position != 0 ? face->underline_position : -em / 10;
    if (os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        m.strikeoutSize = os2->yStrikeoutSize;
        m.strikeoutPosition = os2->yStrikeoutPosition;
    } else {
        m.strikeoutSize = m.underlineThickness;
        m.strikeoutPosition = em * 3 / 10;
    }
    const FT_BBox& box = face->bbox;
    if (box.xMin < box.xMax && box.yMin < box.yMax) {
        // This is the largest distance of any box edge from the origin, capped at 1<<20
        // (1,048,576) before the cast to int.
        const FT_Pos reach = std::max({-box.xMin, box.xMax, -box.yMin, box.yMax});
        m.boxReach = static_cast<int>(std::min<FT_Pos>(reach, 1 << 20));
    }
    return m;
}

}  // namespace

FontFace::FontFace(FT_Face face, std::string file, int index)
    : face_(face), file_(std::move(file)), index_(index), metrics_(readMetrics(face)) {
    if (face->family_name != nullptr) family_ = face->family_name;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // A weight class of 600 or more counts as bold even without FreeType's style flag.
    bold_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ||
            (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass >= 600);
    italic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;

    bool unicode = false, symbol = false;
    for (int i = 0; i < face->num_charmaps; ++i) {
        unicode = unicode || face->charmaps[i]->encoding == FT_ENCODING_UNICODE;
        symbol = symbol || face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL;
    }
    symbolOnly_ = symbol && !unicode;
    // FreeType leaves such a face without a selected map.
    if (symbolOnly_) FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
}

FontFace::~FontFace() {
    // The sizes are released before the face that owns them.
    dropSizes();
    FT_Done_Face(face_);
}

void FontFace::dropSizes() {
    for (auto& [em, state] : sizes_)
        FT_Done_Size(state.size);
    sizes_.clear();
    active_ = nullptr;
}

FT_UInt FontFace::glyphIndex(char32_t ch) const {
    if (face_->charmap == nullptr) return 0;
    FT_UInt g = FT_Get_Char_Index(face_, ch);
    // In a symbol-only face, a character such as U+F041 that is not found directly is looked up as
    // 0x41.
    if (g == 0 && symbolOnly_ && ch >= 0xF000 && ch <= 0xF0FF)
        g = FT_Get_Char_Index(face_, ch - 0xF000);
    return g;
}

bool FontFace::activateSize(FT_F26Dot6 em26) {
    auto it = sizes_.find(em26);
    if (it == sizes_.end()) {
        // Reaching the bound drops every size, the active one included, before the new size is
        // made.
        if (sizes_.size() >= kMaxSizesPerFace) dropSizes();
        FT_Size size = nullptr;
        if (FT_New_Size(face_, &size) != 0) return false;
        // With zero width and 72 dpi the char size equals em26 pixels on both axes, so em26 768
        // gives a 12-pixel em. On failure the new size is freed and no size counts as active.
        if (FT_Activate_Size(size) != 0 || FT_Set_Char_Size(face_, 0, em26, 72, 72) != 0) {
            FT_Done_Size(size);
            active_ = nullptr;
            return false;
        }
        it = sizes_.emplace(em26, SizeState{size, {}}).first;
    } else if (active_ != &it->second) {
        if (FT_Activate_Size(it->second.size) != 0) {
            active_ = nullptr;
            return false;
        }
    }
    active_ = &it->second;
    return true;
}

FT_Pos FontFace::hintedAdvance(FT_UInt glyph) {
    if (active_ == nullptr) return 0;
    auto it = active_->advances.find(glyph);
    if (it != active_->advances.end()) return it->second;
    FT_Pos advance = 0;
    // The load hints the glyph at the active size. A failed load caches 0, so it is not retried.
    if (FT_Load_Glyph(face_, glyph, kGlyphLoadFlags) == 0)
        advance = face_->glyph->metrics.horiAdvance;
    active_->advances.emplace(glyph, advance);
    return advance;
}

FT_Pos FontFace::designAdvance(FT_UInt glyph) const {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return advance;
}

FaceCache::FaceCache() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FaceCache::~FaceCache() {
    // Faces are destroyed before the library that created them.
    faces_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

FontFace* FaceCache::open(const std::string& file, int index) {
    std::string key = file;
    key += '\n';
    key += std::to_string(index);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    std::unique_ptr<FontFace> entry;
    FT_Face face = nullptr;
    if (library_ != nullptr && FT_New_Face(library_, file.c_str(), index, &face) == 0) {
        if (FT_IS_SCALABLE(face))
            entry = std::make_unique<FontFace>(face, file, index);
        else
            FT_Done_Face(face);
    }
    // A face that failed to load or is not scalable is stored as nullptr, so later calls return
    // null without asking FreeType again.
    return faces_.emplace(std::move(key), std::move(entry)).first->second.get();
}

}  // namespace velund
