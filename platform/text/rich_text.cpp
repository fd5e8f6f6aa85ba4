/*
 * Holds the text as a UTF-32 string with a parallel vector of indices into a table of interned
 * formats, plus a list of line-start positions that every edit refreshes. Every edit except
 * append, setCharacter and setFormat goes through splice. Splice replaces a range of characters
 * and ids, rebuilds the line starts, moves the selection with the text and drops the caret format.
 * Format changes re-intern each affected character's format instead of editing table entries, so
 * entries are shared and never changed in place. caretFormat_ is set only by formatSelection; it
 * is dropped when the selection moves or the text changes.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace velund {

namespace {

// "\r\n" and a lone '\r' become '\n'.
std::u32string normalizeLineBreaks(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r') {
            out.push_back(U'\n');
            // The '\n' of a "\r\n" pair is skipped so the pair yields one break: "a\r\nb" becomes
            // "a\nb", three characters.
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

// Only fields that hold a value overwrite the target, so a change with just bold set leaves the
// font, size and colour as they were.
void FormatChange::applyTo(CharFormat& format) const {
    if (fontName) format.fontName = *fontName;
    if (sizePt) format.sizePt = *sizePt;
    if (bold) format.bold = *bold;
    if (italic) format.italic = *italic;
    if (underline) format.underline = *underline;
    if (strikeOut) format.strikeOut = *strikeOut;
    if (charset) format.charset = *charset;
    if (color) format.color = *color;
}

RichTextDocument::RichTextDocument(CharFormat defaultFormat)
    : defaultFormat_(std::move(defaultFormat)) {}

RichTextDocument RichTextDocument::fromPlainText(std::u32string_view text,
                                                 const CharFormat& format) {
    // The format is both the default format and the interned format of every character, so text
    // typed after erasing everything keeps it.
    RichTextDocument doc(format);
    doc.append(text, format);
    return doc;
}

RichTextDocument RichTextDocument::fromPlainText(std::string_view utf8, const CharFormat& format) {
    return fromPlainText(utf8ToUtf32(utf8), format);
}

std::string RichTextDocument::plainTextUtf8() const {
    return utf32ToUtf8(text_);
}

std::size_t RichTextDocument::lineStart(std::size_t i) const {
    // An index past the last line gives the text length instead of failing.
    return i < lineStarts_.size() ? lineStarts_[i] : text_.size();
}

std::u32string RichTextDocument::lineText(std::size_t i) const {
    if (i >= lineStarts_.size()) return {};
    const std::size_t start = lineStarts_[i];
    const std::size_t end = i + 1 < lineStarts_.size() ? lineStarts_[i + 1] - 1 : text_.size();
    return text_.substr(start, end - start);
}

std::vector<RichChar> RichTextDocument::line(std::size_t i) const {
    std::vector<RichChar> out;
    if (i >= lineStarts_.size()) return out;
    const std::size_t start = lineStarts_[i];
    const std::size_t end = i + 1 < lineStarts_.size() ? lineStarts_[i + 1] - 1 : text_.size();
    out.reserve(end - start);
    for (std::size_t p = start; p < end; ++p)
        out.push_back({text_[p], formats_[formatIds_[p]]});
    return out;
}

char32_t RichTextDocument::charAt(std::size_t pos) const {
    return pos < text_.size() ? text_[pos] : U'\0';
}

const CharFormat& RichTextDocument::formatAt(std::size_t pos) const {
    return pos < text_.size() ? formats_[formatIds_[pos]] : defaultFormat_;
}

std::vector<TextRun> RichTextDocument::runs() const {
    std::vector<TextRun> out;
    std::size_t start = 0;
    // start marks the first character of the current run, and p == size closes the last one. Ids
    // {0, 0, 1} give runs (0, 2) and (2, 1); an empty document gives no runs.
    for (std::size_t p = 1; p <= formatIds_.size(); ++p) {
        if (p == formatIds_.size() || formatIds_[p] != formatIds_[start]) {
            out.push_back({start, p - start, formats_[formatIds_[start]]});
            start = p;
        }
    }
    return out;
}

void RichTextDocument::setSelection(std::size_t start, std::size_t length) {
    start = std::min(start, text_.size());
    // start is clamped first, so the length can never reach past the end: with 4 characters, start
    // 3 and length 10 become length 1.
    length = std::min(length, text_.size() - start);
    // Setting the same selection again keeps a pending caret format; any real move drops it.
    if (start != selStart_ || length != selLength_) caretFormat_.reset();
    selStart_ = start;
    selLength_ = length;
}

std::u32string RichTextDocument::selectedText() const {
    // substr cannot throw here because the selection is kept within the text.
    return text_.substr(selStart_, selLength_);
}

CharFormat RichTextDocument::selectionFormat() const {
    // With a selection, or a character after the caret, this is the character that formatSelection
    // would change.
    if (selLength_ > 0 || selStart_ < text_.size()) return formatAt(selStart_);
    if (caretFormat_) return *caretFormat_;
    return insertionFormatAt(selStart_);
}

CharFormat RichTextDocument::insertionFormatAt(std::size_t pos) const {
    pos = std::min(pos, text_.size());
    if (pos > 0 && text_[pos - 1] != U'\n') return formatAt(pos - 1);
    if (pos < text_.size()) return formatAt(pos);
    if (pos > 0) return formatAt(pos - 1);
    return defaultFormat_;
}

void RichTextDocument::insertText(std::u32string_view text,
                                  const std::optional<CharFormat>& format) {
    const std::size_t start = selStart_;
    // Precedence: explicit format, first selected character, pending caret format, then the
    // insertion format at the caret.
    CharFormat f = format           ? *format
                   : selLength_ > 0 ? formatAt(start)
                   : caretFormat_   ? *caretFormat_
                                    : insertionFormatAt(start);
    const std::u32string normalized = normalizeLineBreaks(text);
    splice(start, selLength_, normalized, f);
    // The caret is placed using the normalised size, because "\r\n" collapses to one character;
    // this overrides where splice left the selection.
    selStart_ = start + normalized.size();
    selLength_ = 0;
}

void RichTextDocument::insertText(std::string_view utf8, const std::optional<CharFormat>& format) {
    insertText(std::u32string_view(utf8ToUtf32(utf8)), format);
}

void RichTextDocument::erase(std::size_t start, std::size_t length) {
    start = std::min(start, text_.size());
    length = std::min(length, text_.size() - start);
    // With empty text, splice interns nothing, so the default format passed here is never stored.
    splice(start, length, {}, defaultFormat_);
}

void RichTextDocument::replace(std::size_t start, std::size_t length, std::u32string_view text,
                               const std::optional<CharFormat>& format) {
    start = std::min(start, text_.size());
    length = std::min(length, text_.size() - start);
    const CharFormat f = format ? *format : length > 0 ? formatAt(start) : insertionFormatAt(start);
    splice(start, length, normalizeLineBreaks(text), f);
}

void RichTextDocument::append(std::u32string_view text, const CharFormat& format) {
    const std::u32string normalized = normalizeLineBreaks(text);
    // Returning early on empty text adds no table entry and keeps a pending caret format.
    if (normalized.empty()) return;
    const std::uint32_t id = intern(format);
    const std::size_t old = text_.size();
    text_ += normalized;
    // resize fills only the new positions with the run's id.
    formatIds_.resize(text_.size(), id);
    for (std::size_t p = old; p < text_.size(); ++p) {
        // Only the appended text is scanned, since the earlier line starts are unchanged.
        if (text_[p] == U'\n') lineStarts_.push_back(p + 1);
    }
    caretFormat_.reset();
}

void RichTextDocument::setCharacter(std::size_t pos, char32_t ch) {
    if (pos >= text_.size()) return;
    if (ch == U'\r') ch = U'\n';
    // Line starts are rebuilt only when a break is removed or added; otherwise no line moves.
    const bool breaks = text_[pos] == U'\n' || ch == U'\n';
    text_[pos] = ch;
    if (breaks) rebuildLineStarts();
    caretFormat_.reset();
}

void RichTextDocument::clear() {
    text_.clear();
    formatIds_.clear();
    formats_.clear();
    formatIndex_.clear();
    // {0} is the single empty line of an empty document.
    lineStarts_.assign(1, 0);
    selStart_ = selLength_ = 0;
    caretFormat_.reset();
}

void RichTextDocument::setFormat(std::size_t start, std::size_t length,
                                 const FormatChange& change) {
    start = std::min(start, text_.size());
    length = std::min(length, text_.size() - start);
    // A range holds few distinct formats: map each old table entry once.
    std::unordered_map<std::uint32_t, std::uint32_t> changed;
    // Each old id is mapped once: 1000 characters in two formats cost two applyTo and intern
    // calls. Entries that no character uses any more stay in the table.
    for (std::size_t p = start; p < start + length; ++p) {
        auto [it, isNew] = changed.try_emplace(formatIds_[p], 0);
        if (isNew) {
            CharFormat f = formats_[formatIds_[p]];
            change.applyTo(f);
            it->second = intern(f);
        }
        formatIds_[p] = it->second;
    }
}

void RichTextDocument::formatSelection(const FormatChange& change) {
    // This leaves that one character selected, so the caret ends up after it.
    if (selLength_ == 0 && selStart_ < text_.size()) selLength_ = 1;
    if (selLength_ > 0) {
        setFormat(selStart_, selLength_, change);
    } else if (text_.empty()) {
        // In an empty document, only the default format can hold the change.
        change.applyTo(defaultFormat_);
    } else {
        // Changes accumulate on the pending caret format, so pressing bold and then italic keeps
        // both.
        CharFormat f = caretFormat_ ? *caretFormat_ : insertionFormatAt(selStart_);
        change.applyTo(f);
        caretFormat_ = std::move(f);
    }
}

bool RichTextDocument::operator==(const RichTextDocument& other) const {
    // Equal texts have equal lengths, so both id vectors can be indexed by the same p.
    if (text_ != other.text_ || defaultFormat_ != other.defaultFormat_) return false;
    for (std::size_t p = 0; p < text_.size(); ++p) {
        // Resolved formats are compared, not ids, because two documents may intern the same
        // formats in a different order.
        if (formats_[formatIds_[p]] != other.formats_[other.formatIds_[p]]) return false;
    }
    return true;
}

std::uint32_t RichTextDocument::intern(const CharFormat& format) {
    auto it = formatIndex_.find(format);
    if (it != formatIndex_.end()) return it->second;
    // Ids are dense indices into formats_, so a new id is the table size before the push.
    const auto id = static_cast<std::uint32_t>(formats_.size());
    formats_.push_back(format);
    formatIndex_.emplace(format, id);
    return id;
}

void RichTextDocument::splice(std::size_t start, std::size_t length, std::u32string_view text,
                              const CharFormat& format) {
    // With empty text no ids are inserted, so the 0 is never stored.
    const std::uint32_t id = text.empty() ? 0 : intern(format);
    text_.replace(start, length, text);
    formatIds_.erase(formatIds_.begin() + static_cast<std::ptrdiff_t>(start),
                     formatIds_.begin() + static_cast<std::ptrdiff_t>(start + length));
    formatIds_.insert(formatIds_.begin() + static_cast<std::ptrdiff_t>(start), text.size(), id);
    rebuildLineStarts();

    // A position after the edited range moves with the text after it; one
    // inside the range goes to the end of the new text.
    const auto follow = [&](std::size_t p) {
        // With start 2, length 3 and one new character: p = 6 maps to 4, p = 3 maps to 3, and p =
        // 2 stays.
        if (p <= start) return p;
        if (p >= start + length) return p - length + text.size();
        return start + text.size();
    };
    // Both ends are mapped from the old selection before selStart_ is overwritten.
    const std::size_t selEnd = follow(selStart_ + selLength_);
    selStart_ = follow(selStart_);
    selLength_ = selEnd - selStart_;
    caretFormat_.reset();
}

void RichTextDocument::rebuildLineStarts() {
    // A full rescan on every edit keeps lineStarts_ exact at the cost of time linear in the text.
    lineStarts_.assign(1, 0);
    for (std::size_t p = 0; p < text_.size(); ++p) {
        if (text_[p] == U'\n') lineStarts_.push_back(p + 1);
    }
}

}  // namespace velund
