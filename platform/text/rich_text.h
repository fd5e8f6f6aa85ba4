// Rich text: the document behind the seal's text editors.
//
// A document is a sequence of Unicode characters, each with its own
// CharFormat. A line break is the character '\n' and counts as one position,
// so positions run from 0 to length() and line i spans from lineStart(i) up to
// the next '\n'. An empty document has one empty line; a document ending with
// '\n' has an empty last line.
//
// Formats are interned: the document keeps one table entry per distinct format
// and a table index per character, so thousands of characters in a handful of
// formats cost four bytes each.
//
// The document also holds the editor's caret and selection (start, length),
// always clamped to the text, and a default format. The default format plays
// the part of a rich-edit control's final paragraph mark: it formats text
// typed into an empty document, a format change with the caret at the very
// end lands on it, and the RTF writer stores it, so it survives a round trip.
// Equality compares the characters, their formats and the default format, not
// the caret or the selection.
//
// Typical use by an editor view:
//   1. setSelection() / setCaret() as the user moves;
//   2. insertText() for typed or pasted text (it replaces the selection);
//   3. formatSelection() for the font controls, selectionFormat() to fill them.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixels/color.h"
#include "platform/text/charset.h"

namespace velund {

// The editors are created with a 20-pixel "Arial"; at 96 dpi that is 15 points.
inline constexpr int kDefaultFontSizePt = 15;

struct CharFormat {
    std::string fontName = "Arial";   // UTF-8
    int sizePt = kDefaultFontSizePt;  // whole points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charset = kDefaultCharset;
    Color color = 0;  // 0x00BBGGRR; 0 stands for the seal's ink colour

    auto operator<=>(const CharFormat&) const = default;
};

// A change of some attributes of a format; unset fields stay as they are.
struct FormatChange {
    std::optional<std::string> fontName;
    std::optional<int> sizePt;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<std::uint8_t> charset;
    std::optional<Color> color;

    void applyTo(CharFormat& format) const;
};

struct RichChar {
    char32_t ch;
    CharFormat format;

    bool operator==(const RichChar&) const = default;
};

// Consecutive characters (line breaks included) with one format.
struct TextRun {
    std::size_t start;
    std::size_t length;
    CharFormat format;
};

class RichTextDocument {
  public:
    RichTextDocument() = default;
    explicit RichTextDocument(CharFormat defaultFormat);

    // A document of `text` in one format, which also becomes its default
    // format. "\r\n" and a lone '\r' become '\n'; invalid UTF-8 becomes U+FFFD.
    static RichTextDocument fromPlainText(std::u32string_view text, const CharFormat& format = {});
    static RichTextDocument fromPlainText(std::string_view utf8, const CharFormat& format = {});

    // Content.
    const std::u32string& text() const { return text_; }
    std::string plainTextUtf8() const;
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    std::size_t lineCount() const { return lineStarts_.size(); }
    // Position of the first character of line i (i < lineCount()).
    std::size_t lineStart(std::size_t i) const;
    // The characters of line i without its line break; empty when i is out of range.
    std::vector<RichChar> line(std::size_t i) const;
    std::u32string lineText(std::size_t i) const;
    // The character and format at a position; for pos >= length() they are 0
    // and the default format.
    char32_t charAt(std::size_t pos) const;
    const CharFormat& formatAt(std::size_t pos) const;
    std::vector<TextRun> runs() const;

    const CharFormat& defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(CharFormat format) { defaultFormat_ = std::move(format); }

    // Caret and selection. The selection is [start, start + length); the caret
    // sits at its end. Both are clamped to the document.
    std::size_t selectionStart() const { return selStart_; }
    std::size_t selectionLength() const { return selLength_; }
    std::size_t caret() const { return selStart_ + selLength_; }
    void setSelection(std::size_t start, std::size_t length);
    void setCaret(std::size_t pos) { setSelection(pos, 0); }
    std::u32string selectedText() const;

    // The format of the first selected character; with an empty selection, of
    // the character after the caret (the one formatSelection() would change),
    // and at the end of the document the format that text typed there gets.
    CharFormat selectionFormat() const;

    // The format text inserted at `pos` takes when none is given: that of the
    // character before, unless pos starts a line, where the character after
    // (the line's first character, or its line break) gives it; at the end of
    // the document the character before, and in an empty document the default
    // format.
    CharFormat insertionFormatAt(std::size_t pos) const;

    // Editing. Text is normalised as in fromPlainText. Without a format, text
    // replacing a non-empty range takes the format of its first character, and
    // text inserted at a point takes insertionFormatAt() (or, for insertText,
    // the format formatSelection() left at the caret). Positions and lengths
    // are clamped; the caret and selection follow the edit.
    //
    // insertText replaces the selection and leaves the caret after the text.
    void insertText(std::u32string_view text, const std::optional<CharFormat>& format = {});
    void insertText(std::string_view utf8, const std::optional<CharFormat>& format = {});
    void erase(std::size_t start, std::size_t length);
    void replace(std::size_t start, std::size_t length, std::u32string_view text,
                 const std::optional<CharFormat>& format = {});
    // Appends at the end; the selection stays where it is.
    void append(std::u32string_view text, const CharFormat& format);
    // Replaces one character, keeping its format (pos < length()); '\r' is
    // stored as '\n'.
    void setCharacter(std::size_t pos, char32_t ch);
    void clear();  // removes all text; the default format stays

    // Changes the chosen attributes of every character in the range.
    void setFormat(std::size_t start, std::size_t length, const FormatChange& change);
    // The font controls' rule: an empty selection is first extended to the one
    // character after the caret, and the change applies to the selection. At
    // the end of the document there is no such character: in an empty
    // document the change applies to the default format, otherwise to the
    // format that text typed at the caret gets, until the caret moves.
    void formatSelection(const FormatChange& change);

    bool operator==(const RichTextDocument& other) const;

  private:
    std::uint32_t intern(const CharFormat& format);
    void splice(std::size_t start, std::size_t length, std::u32string_view text,
                const CharFormat& format);
    void rebuildLineStarts();

    std::u32string text_;
    std::vector<std::uint32_t> formatIds_;  // one per character of text_
    std::vector<CharFormat> formats_;
    std::map<CharFormat, std::uint32_t> formatIndex_;
    std::vector<std::size_t> lineStarts_{0};
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    CharFormat defaultFormat_;
    // Set by formatSelection() at the end of a non-empty document; dropped when
    // the caret moves or the text changes.
    std::optional<CharFormat> caretFormat_;
};

}  // namespace velund
