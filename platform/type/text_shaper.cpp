/*
 * Splits a range into graphemes, gives each one a face, and shapes consecutive graphemes of one
 * face as a run. Each run goes through one reused HarfBuzz buffer, with up to kContext characters
 * of context on either side. HarfBuzz fonts are made per face on first use and freed with the
 * shaper. A missing face or a run that shapes badly discards the whole result.
 */
#include "platform/type/text_shaper.h"

#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <climits>

#include "platform/type/script_class.h"

namespace velund {

namespace {

// HarfBuzz looks at a few characters of context on either side.
constexpr std::size_t kContext = 8;
// Longest piece handed to HarfBuzz at once (split between graphemes).
constexpr std::size_t kMaxPiece = 1 << 16;

// Each feature is set to 0 across the whole buffer, which turns it off when `plain` is asked.
constexpr std::array<hb_feature_t, 4> kPlainFeatures = {{
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// End of the grapheme that starts at i.
std::size_t graphemeEnd(std::u32string_view text, std::size_t i, std::size_t end) {
    // A grapheme is always at least one character, even when text[i] is itself a mark.
    std::size_t j = i + 1;
    while (j < end && attachesToPrevious(text[j]))
        ++j;
    return j;
}

bool hasAll(FontFace& face, std::u32string_view chars) {
    for (char32_t ch : chars)
        if (face.glyphIndex(ch) == 0) return false;
    return true;
}

// The first script that is not neutral; a run of only digits, spaces and punctuation is shaped as
// Common.
hb_script_t runScript(std::u32string_view text, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const std::uint32_t s = scriptOf(text[i]);
        if (scriptClassOf(s) != ScriptClass::Neutral) return static_cast<hb_script_t>(s);
    }
    return HB_SCRIPT_COMMON;
}

}  // namespace

TextShaper::TextShaper(FontResolver& resolver) : resolver_(resolver), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    for (auto& [face, font] : fonts_)
        hb_font_destroy(font);
    hb_buffer_destroy(buffer_);
}

// Cached by the face's address: a second call for the same face returns the same HarfBuzz font.
hb_font_t* TextShaper::fontOf(FontFace& face) {
    auto it = fonts_.find(&face);
    if (it != fonts_.end()) return it->second;
    // The face's tables through FreeType; HarfBuzz's own OpenType functions
    // in font units (the default scale is the em).
    hb_face_t* hbFace = hb_ft_face_create_referenced(face.ft());
    hb_font_t* font = hb_font_create(hbFace);
    // The font keeps its own reference to the HarfBuzz face, so this one is released.
    hb_face_destroy(hbFace);
    return fonts_.emplace(&face, font).first->second;
}

std::vector<ShapedCluster> TextShaper::shape(ResolvedFont& font, std::u32string_view text,
                                             std::size_t begin, std::size_t end, bool rightToLeft,
                                             bool plain) {
    std::vector<ShapedCluster> out;
    end = std::min(end, text.size());
    if (begin >= end || font.primary == nullptr) return out;
    // HarfBuzz counts in int.
    if (text.size() > static_cast<std::size_t>(INT_MAX / 2)) return out;

    // The face of every grapheme, then runs of one face.
    FontFace* runFace = nullptr;
    std::size_t runBegin = begin;
    std::size_t i = begin;
    while (i < end) {
        const std::size_t j = graphemeEnd(text, i, end);
        const std::u32string_view grapheme = text.substr(i, j - i);
        FontFace* face = nullptr;
        // Neutral means a Common, Inherited or Unknown character that is not itself a mark. For
        // example, a space after an Arabic letter stays in the Arabic face when that face has a
        // space, so it is shaped in the same run as the letter.
        const bool neutral = scriptClassOf(scriptOf(text[i])) == ScriptClass::Neutral &&
                             !attachesToPrevious(text[i]);
        if (neutral && runFace != nullptr && hasAll(*runFace, grapheme))
            face = runFace;
        else
            face = resolver_.faceFor(font, grapheme);
        if (face == nullptr) return {};
        // A run closes at a change of face or once it holds kMaxPiece characters. It only closes
        // at a grapheme start, so it may exceed kMaxPiece by less than one grapheme.
        if (runFace != nullptr && (face != runFace || i - runBegin >= kMaxPiece)) {
            if (!shapeRun(*runFace, text, runBegin, i, rightToLeft, plain, out)) return {};
            runBegin = i;
        }
        runFace = face;
        i = j;
    }
    if (runFace != nullptr && !shapeRun(*runFace, text, runBegin, end, rightToLeft, plain, out))
        return {};
    return out;
}

bool TextShaper::shapeRun(FontFace& face, std::u32string_view text, std::size_t begin,
                          std::size_t end, bool rightToLeft, bool plain,
                          std::vector<ShapedCluster>& out) {
    // The context window is up to kContext characters before begin and after end, clipped to the
    // text.
    const std::size_t from = begin - std::min(begin, kContext);
    const std::size_t to = std::min(text.size(), end + kContext);
    hb_buffer_clear_contents(buffer_);
    // Only [begin, end) is shaped and the characters around it are context, which is why a run
    // boundary does not break Arabic joining.
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(text.data() + from),
                        static_cast<int>(to - from), static_cast<unsigned>(begin - from),
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, runScript(text, begin, end));
    hb_buffer_set_language(buffer_, hb_language_get_default());
    unsigned flags = HB_BUFFER_FLAG_DEFAULT;
    // Start and end of text are flagged only when the run really touches them; elsewhere the
    // context stands for the text beyond.
    if (begin == 0) flags |= HB_BUFFER_FLAG_BOT;
    if (end == text.size()) flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(flags));
    hb_shape(fontOf(face), buffer_, plain ? kPlainFeatures.data() : nullptr,
             plain ? static_cast<unsigned>(kPlainFeatures.size()) : 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);

    // Glyphs of one cluster value are consecutive; clusters are made in
    // visual order and then put in logical order.
    std::vector<ShapedCluster> run;
    for (unsigned g = 0; g < count; ++g) {
        // Cluster values count from the start of what was added, at `from`, so adding `from` gives
        // the index in `text`.
        const std::size_t start = from + info[g].cluster;
        if (run.empty() || run.back().begin != start) {
            ShapedCluster c;
            c.begin = start;
            c.cluster.faceFile = face.file();
            c.cluster.faceIndex = face.index();
            c.cluster.rightToLeft = rightToLeft;
            run.push_back(std::move(c));
        }
        run.back().cluster.glyphs.push_back(
            {info[g].codepoint, pos[g].x_advance, pos[g].x_offset, pos[g].y_offset});
    }
    std::sort(run.begin(), run.end(),
              [](const ShapedCluster& a, const ShapedCluster& b) { return a.begin < b.begin; });
    // Each cluster ends where the next begins, and the last ends at end: clusters starting at 5, 6
    // and 8 in [5, 10) end at 6, 8 and 10.
    for (std::size_t k = 0; k < run.size(); ++k)
        run[k].end = k + 1 < run.size() ? run[k + 1].begin : end;
    // HarfBuzz out of memory: nothing, and the caller draws the characters
    // one by one.
    if (run.empty() || run.front().begin != begin) return false;
    for (ShapedCluster& c : run)
        out.push_back(std::move(c));
    return true;
}

}  // namespace velund
