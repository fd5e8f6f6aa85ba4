#include "edgetext/glyph_units.h"

#include <cstdint>

#include "platform/text/bidi.h"
#include "platform/type/script_class.h"

namespace velund {

namespace {

// What a neutral character counts as in bidirectional order and shaping.
constexpr char32_t kObject = 0xFFFC;

LogFont fontOf(const TGlyphRecord& g) {
    LogFont f;
    f.faceName = g.fontName;
    f.bold = g.bold;
    f.italic = g.italic;
    f.charset = g.charset;
    return f;
}

bool sameFont(const TGlyphRecord& a, const TGlyphRecord& b) {
    return a.fontName == b.fontName && a.bold == b.bold && a.italic == b.italic &&
           a.charset == b.charset;
}

// The characters of the line as the engine draws them, and which of them
// stand alone.
struct DrawnLine {
    std::u32string text;  // drawn code points; kObject for those standing alone
    std::vector<bool> alone;
    bool plain = true;  // nothing to reorder or shape: the line stays as it is
};

DrawnLine drawnLine(const std::vector<TGlyphRecord>& line, const std::vector<bool>& alone,
                    FontEngine& engine) {
    DrawnLine d;
    d.text.resize(line.size());
    d.alone.resize(line.size());
    const TGlyphRecord* lastFont = nullptr;
    bool symbolic = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const TGlyphRecord& g = line[i];
        if (lastFont == nullptr || !sameFont(*lastFont, g)) {
            symbolic = engine.symbolic(fontOf(g));
            lastFont = &g;
        }
        d.alone[i] = symbolic || (i < alone.size() && alone[i]);
        if (d.alone[i]) {
            d.text[i] = kObject;
            continue;
        }
        const char32_t ch = engine.drawnCodePoint(fontOf(g), g.ch);
        d.text[i] = ch;
        if (d.plain && ch >= 0x0300 &&
            (mayReorder(ch) || attachesToPrevious(ch) ||
             scriptClassOf(scriptOf(ch)) == ScriptClass::Complex))
            d.plain = false;
    }
    return d;
}

// The script each character is shaped as: its own; a mark its letter's; a
// neutral the script of the letters on both sides of it (within its level)
// when they share one, else none.
std::vector<std::uint32_t> resolvedScripts(const DrawnLine& d,
                                           const std::vector<std::uint8_t>& levels) {
    const std::size_t n = d.text.size();
    std::vector<std::uint32_t> own(n), script(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t s = d.alone[i] ? 0 : scriptOf(d.text[i]);
        own[i] = scriptClassOf(s) == ScriptClass::Neutral ? 0 : s;
    }
    // The nearest letter's script before each character, within its level.
    std::vector<std::uint32_t> before(n, 0), after(n, 0);
    for (std::size_t i = 1; i < n; ++i)
        before[i] = levels[i] != levels[i - 1] ? 0 : own[i - 1] != 0 ? own[i - 1] : before[i - 1];
    for (std::size_t i = n - 1; i-- > 0;)
        after[i] = levels[i] != levels[i + 1] ? 0 : own[i + 1] != 0 ? own[i + 1] : after[i + 1];
    for (std::size_t i = 0; i < n; ++i) {
        if (own[i] != 0) {
            script[i] = own[i];
        } else if (!d.alone[i] && attachesToPrevious(d.text[i])) {
            script[i] = i > 0 ? script[i - 1] : 0;
        } else if (before[i] != 0 && before[i] == after[i]) {
            script[i] = before[i];
        }
    }
    return script;
}

struct Unit {
    TGlyphRecord glyph;
    std::uint8_t level = 0;
    std::size_t last = 0;  // index of the last character it stands for
    int item = -1;         // the shaped item it came from; -1 for a character alone
};

}  // namespace

std::vector<TGlyphRecord> glyphUnits(std::vector<TGlyphRecord> line, const std::vector<bool>& alone,
                                     FontEngine& engine) {
    if (!engine.shaping()) return line;
    const DrawnLine d = drawnLine(line, alone, engine);
    if (d.plain) return line;

    const std::size_t n = line.size();
    const std::vector<std::uint8_t> levels = bidiLevels(d.text);
    const std::vector<bool> joins = joinsFollowing(d.text, levels);
    const std::vector<std::uint32_t> script = resolvedScripts(d, levels);

    auto dropped = [&](std::size_t i) { return !d.alone[i] && isBidiControl(d.text[i]); };
    auto shaped = [&](std::size_t i) {
        if (d.alone[i] || dropped(i)) return false;
        const bool marked = i + 1 < n && !d.alone[i + 1] && attachesToPrevious(d.text[i + 1]);
        return isRightToLeftLevel(levels[i]) || attachesToPrevious(d.text[i]) || marked ||
               scriptClassOf(script[i]) == ScriptClass::Complex;
    };

    std::vector<Unit> units;
    units.reserve(n);
    auto single = [&](std::size_t i) { units.push_back({line[i], levels[i], i, -1}); };
    int items = 0;
    std::size_t i = 0;
    while (i < n) {
        if (dropped(i)) {
            ++i;
            continue;
        }
        if (!shaped(i)) {
            single(i++);
            continue;
        }
        // An item: one level, one font, one script.
        std::uint32_t itemScript = script[i];
        std::size_t j = i + 1;
        while (j < n && shaped(j) && levels[j] == levels[i] && sameFont(line[j], line[i]) &&
               (script[j] == 0 || itemScript == 0 || script[j] == itemScript)) {
            if (itemScript == 0) itemScript = script[j];
            ++j;
        }
        const bool rtl = isRightToLeftLevel(levels[i]);
        const bool plain = scriptClassOf(itemScript) != ScriptClass::Complex;
        const std::vector<ShapedCluster> clusters =
            engine.shape(fontOf(line[i]), d.text, i, j, rtl, plain);
        if (clusters.empty()) {
            for (std::size_t k = i; k < j; ++k)
                single(k);
        } else {
            const bool headline = hasHeadline(itemScript) && !rtl;
            for (const ShapedCluster& c : clusters) {
                Unit u{line[c.begin], levels[c.begin], c.end - 1, items};
                u.glyph.cluster = c.cluster;
                // A headline runs on through the letters of a word.
                if (headline && !units.empty() && units.back().item == items &&
                    scriptClassOf(scriptOf(d.text[c.begin])) == ScriptClass::Complex &&
                    scriptClassOf(scriptOf(d.text[units.back().last])) == ScriptClass::Complex)
                    u.glyph.joinedToPrevious = true;
                units.push_back(std::move(u));
            }
            ++items;
        }
        i = j;
    }

    // Cursive joining between neighbours of one level. The mark goes on the
    // right one of the two: the later one left to right, the earlier one
    // right to left.
    for (std::size_t k = 0; k + 1 < units.size(); ++k) {
        Unit& a = units[k];
        Unit& b = units[k + 1];
        if (a.level != b.level || !joins[a.last]) continue;
        if (isRightToLeftLevel(a.level))
            a.glyph.joinedToPrevious = true;
        else
            b.glyph.joinedToPrevious = true;
    }
    std::vector<std::uint8_t> unitLevels(units.size());
    for (std::size_t k = 0; k < units.size(); ++k)
        unitLevels[k] = units[k].level;

    std::vector<TGlyphRecord> out;
    out.reserve(units.size());
    for (std::size_t k : visualOrder(unitLevels))
        out.push_back(std::move(units[k].glyph));
    return out;
}

}  // namespace velund
