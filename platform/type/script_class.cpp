/*
 * Classifies characters for shaping from HarfBuzz's default Unicode tables: the script of a
 * character, whether that script is neutral, simple or complex, whether a character joins the
 * grapheme before it, and whether a script has a headline. A value that is not a Unicode scalar
 * counts as Common and never attaches.
 */
#include "platform/type/script_class.h"

#include <hb.h>

#include <algorithm>
#include <array>

namespace velund {

namespace {

// Fetched once on first use and kept for every later call.
hb_unicode_funcs_t* unicode() {
    static hb_unicode_funcs_t* const funcs = hb_unicode_funcs_get_default();
    return funcs;
}

// Surrogates (U+D800..U+DFFF) and anything above U+10FFFF are not scalar values.
bool isScalar(char32_t ch) {
    return ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
}

constexpr std::array kSimpleScripts = {
    HB_SCRIPT_LATIN,
    HB_SCRIPT_GREEK,
    HB_SCRIPT_CYRILLIC,
    HB_SCRIPT_ARMENIAN,
    HB_SCRIPT_GEORGIAN,
    HB_SCRIPT_HAN,
    HB_SCRIPT_HIRAGANA,
    HB_SCRIPT_KATAKANA,
    HB_SCRIPT_BOPOMOFO,
    HB_SCRIPT_HANGUL,
    HB_SCRIPT_ETHIOPIC,
    HB_SCRIPT_CHEROKEE,
    HB_SCRIPT_CANADIAN_SYLLABICS,
    HB_SCRIPT_YI,
    HB_SCRIPT_RUNIC,
    HB_SCRIPT_OGHAM,
    HB_SCRIPT_BRAILLE,
};

}  // namespace

std::uint32_t scriptOf(char32_t ch) {
    if (!isScalar(ch)) return HB_SCRIPT_COMMON;
    return hb_unicode_script(unicode(), ch);
}

ScriptClass scriptClassOf(std::uint32_t script) {
    const auto s = static_cast<hb_script_t>(script);
    if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN)
        return ScriptClass::Neutral;
    if (std::find(kSimpleScripts.begin(), kSimpleScripts.end(), s) != kSimpleScripts.end())
        return ScriptClass::Simple;
    return ScriptClass::Complex;
}

bool attachesToPrevious(char32_t ch) {
    // Everything below U+0300 gets a quick false and skips the table lookup, so ASCII and Latin-1
    // never reach HarfBuzz here.
    if (ch < 0x0300 || !isScalar(ch)) return false;
    if (ch == 0x200C || ch == 0x200D) return true;
    // Variation selectors VS1..VS16 and the supplementary VS17..VS256.
    if ((ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xE0100 && ch <= 0xE01EF)) return true;
    switch (hb_unicode_general_category(unicode(), ch)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

bool hasHeadline(std::uint32_t script) {
    const auto s = static_cast<hb_script_t>(script);
    return s == HB_SCRIPT_DEVANAGARI || s == HB_SCRIPT_BENGALI || s == HB_SCRIPT_GURMUKHI;
}

}  // namespace velund
