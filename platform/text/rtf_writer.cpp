/*
 * Serialises a RichTextDocument to an RTF string. writeRtf builds a one-shot Writer whose run()
 * first collects every distinct font (name plus charset) and every non-zero RGB colour from the
 * runs and the default format. It then writes the header, the font table and the colour table,
 * followed by each run's characters. Before each run, only the control words whose state changed
 * are emitted. A flag tracks whether the last output was a control word, so that following literal
 * text gets its delimiting space, and run() moves the finished string out.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/charset.h"
#include "platform/text/rtf.h"

namespace velund {

namespace {

struct FontKey {
    std::string name;
    std::uint8_t charset;

    auto operator<=>(const FontKey&) const = default;
};

Color rgbOnly(Color c) {
    // Drops the bits above the low 24, so colours differing only there share one table entry.
    return c & 0xFFFFFF;
}

int halfPointsOf(int sizePt) {
    // RTF sizes are in half points; for example 12 pt gives 24, which matches the initial
    // halfPoints_ state.
    return 2 * std::clamp(sizePt, kRtfMinSizePt, kRtfMaxSizePt);
}

class Writer {
  public:
    explicit Writer(const RichTextDocument& doc) : doc_(doc) {}

    std::string run() {
        collectTables();
        out_ = "{\\rtf1\\ansi\\ansicpg1251\\deff0";
        writeFontTable();
        raw("\r\n");
        writeColorTable();
        raw("\r\n\\viewkind4\\uc1\\pard");
        for (const TextRun& run : doc_.runs()) {
            switchTo(run.format);
            for (std::size_t p = run.start; p < run.start + run.length; ++p) {
                writeChar(doc_.charAt(p), run.format.charset);
            }
        }
        // The end mark: the last \par, in the default format.
        switchTo(doc_.defaultFormat());
        word("par");
        raw("\r\n}\r\n");
        return std::move(out_);
    }

  private:
    void collectTables() {
        const auto add = [this](const CharFormat& f) {
            FontKey key{f.fontName, f.charset};
            if (!fontIndex_.contains(key)) {
                // Fonts are numbered in first-seen order, and the number equals the position in
                // fonts_, which writeFontTable emits as \fN.
                fontIndex_.emplace(key, static_cast<int>(fonts_.size()));
                fonts_.push_back(std::move(key));
            }
            const Color c = rgbOnly(f.color);
            // Colour 0 never enters the table; switchTo maps it to index 0, the empty entry that
            // writeColorTable's leading ';' creates.
            if (c != 0 && !colorIndex_.contains(c)) {
                colors_.push_back(c);
                colorIndex_.emplace(c, static_cast<int>(colors_.size()));  // index 0 is "auto"
            }
        };
        for (const TextRun& run : doc_.runs())
            add(run.format);
        // The default format is collected too, so the closing switchTo in run() finds its font and
        // colour in the maps.
        add(doc_.defaultFormat());
    }

    void writeFontTable() {
        raw("{\\fonttbl");
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            raw("{");
            word("f", static_cast<int>(i));
            word("fnil");
            word("fcharset", fonts_[i].charset);
            for (char32_t ch : utf8ToUtf32(fonts_[i].name)) {
                if (ch == U';') {
                    hexByte(';');  // a literal ';' would end the name
                } else {
                    // Other characters, including '\\', '{' and '}', go through writeChar in the
                    // font's own charset, so they are escaped like body text.
                    writeChar(ch, fonts_[i].charset);
                }
            }
            raw(";}");
        }
        raw("}");
    }

    void writeColorTable() {
        raw("{\\colortbl ;");
        for (Color c : colors_) {
            word("red", redOf(c));
            word("green", greenOf(c));
            word("blue", blueOf(c));
            raw(";");
        }
        raw("}");
    }

    // Writes the control words that take the current state to `f`. The state
    // starts unknown, so the first run names its font and size.
    void switchTo(const CharFormat& f) {
        // at() throws for an unknown key; every format passed here was added by collectTables.
        const int font = fontIndex_.at(FontKey{f.fontName, f.charset});
        if (!started_ || font != font_) word("f", font);
        const int halfPoints = halfPointsOf(f.sizePt);
        if (!started_ || halfPoints != halfPoints_) word("fs", halfPoints);
        // Unlike font and size, these flags need no started_ check because their initial false
        // already matches plain text after \pard.
        if (f.bold != bold_) f.bold ? word("b") : word("b", 0);
        if (f.italic != italic_) f.italic ? word("i") : word("i", 0);
        if (f.underline != underline_) f.underline ? word("ul") : word("ulnone");
        if (f.strikeOut != strikeOut_) f.strikeOut ? word("strike") : word("strike", 0);
        const Color c = rgbOnly(f.color);
        // For example, the first non-zero colour collected gets index 1.
        const int color = c == 0 ? 0 : colorIndex_.at(c);
        if (color != color_) word("cf", color);
        started_ = true;
        font_ = font;
        halfPoints_ = halfPoints;
        bold_ = f.bold;
        italic_ = f.italic;
        underline_ = f.underline;
        strikeOut_ = f.strikeOut;
        color_ = color;
    }

    void writeChar(char32_t ch, std::uint8_t charset) {
        if (ch == U'\n') {
            word("par");
            raw("\r\n");
        } else if (ch == U'\t') {
            word("tab");
        } else if (ch == U'\\' || ch == U'{' || ch == U'}') {
            raw("\\");
            out_ += static_cast<char>(ch);
        } else if (ch >= 0x20 && ch < 0x7F) {
            literal(static_cast<char>(ch));
        } else if (ch < 0x80) {
            // Control characters and DEL are written as \'xx hex escapes.
            hexByte(static_cast<std::uint8_t>(ch));
        } else if (auto bytes = encodeChar(ch, charset)) {
            for (char b : *bytes)
                hexByte(static_cast<std::uint8_t>(b));
        } else {
            unicode(ch);
        }
    }

    void unicode(char32_t ch) {
        // Values outside Unicode and lone surrogates are replaced by U+FFFD.
        if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
        if (ch > 0xFFFF) {
            // Worked example: U+1F600 gives v = 0xF600, which produces the units 0xD83D and
            // 0xDE00.
            const char32_t v = ch - 0x10000;
            unicodeUnit(0xD800 + (v >> 10));
            unicodeUnit(0xDC00 + (v & 0x3FF));
        } else {
            unicodeUnit(ch);
        }
    }

    // \uN with N as a signed 16-bit value, and '?' for readers without Unicode.
    void unicodeUnit(char32_t unit) {
        const int n = static_cast<int>(unit);
        word("u", n > 0x7FFF ? n - 0x10000 : n);
        raw("?");
    }

    void hexByte(std::uint8_t b) {
        static constexpr char kHex[] = "0123456789abcdef";
        raw("\\'");
        out_ += kHex[b >> 4];
        out_ += kHex[b & 0xF];
    }

    void word(std::string_view name) {
        out_ += '\\';
        out_ += name;
        // Set here so that literal() inserts a space; raw() clears it because its text starts with
        // a delimiter such as '\\', '{' or ';'.
        needDelimiter_ = true;
    }
    void word(std::string_view name, int param) {
        word(name);
        out_ += std::to_string(param);
    }

    // A control word followed by text needs a space to end it.
    void literal(char c) {
        if (needDelimiter_) out_ += ' ';
        needDelimiter_ = false;
        out_ += c;
    }
    void raw(std::string_view s) {
        out_ += s;
        needDelimiter_ = false;
    }

    const RichTextDocument& doc_;
    std::string out_;
    bool needDelimiter_ = false;

    std::vector<FontKey> fonts_;
    std::map<FontKey, int> fontIndex_;
    std::vector<Color> colors_;
    std::map<Color, int> colorIndex_;

    // The character state after \pard: plain text in colour "auto".
    bool started_ = false;
    int font_ = 0;
    // 24 half points is 12 pt, the size assumed after \pard.
    int halfPoints_ = 24;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeOut_ = false;
    int color_ = 0;
};

}  // namespace

std::string writeRtf(const RichTextDocument& doc) {
    return Writer(doc).run();
}

}  // namespace velund
