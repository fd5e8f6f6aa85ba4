/*
 * Each edit reads the old selection start and length, changes the shared document, then calls
 * report() with them. report() runs onChange and then onSelectionChange only if the selection
 * moved. Editor positions count each line break twice. They come from document positions plus the
 * breaks before them, found by binary search over line starts, and the reverse conversion is a
 * search over that increasing mapping.
 */
#include "controls/rich_edit.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/charset.h"
#include "platform/text/rtf.h"

namespace velund {

namespace {

// The selected characters with their formats, as a document of their own.
RichTextDocument selectionDocument(const RichTextDocument& doc) {
    // The part takes the selection's format as its own, then copies one character at a time, each
    // with its own format.
    RichTextDocument part(doc.selectionFormat());
    const std::size_t start = doc.selectionStart();
    for (std::size_t i = 0; i < doc.selectionLength(); ++i) {
        const char32_t ch = doc.charAt(start + i);
        part.append(std::u32string_view(&ch, 1), doc.formatAt(start + i));
    }
    return part;
}

// Line breaks before a document position: the lines that start at or before it,
// less the first.
std::size_t breaksBefore(const RichTextDocument& doc, std::size_t pos) {
    // lo is the last line known to start at or before pos, and its index equals the number of
    // breaks before pos. For "ab\ncd" the lines start at 0 and 3, so pos 4 gives 1 and editor
    // position 5.
    std::size_t lo = 0, hi = doc.lineCount();  // lineStart(lo) <= pos
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (doc.lineStart(mid) <= pos)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace

void RichEdit::report(std::size_t start, std::size_t length) {
    // The content change is reported first, so a selection handler sees the finished edit.
    changed();
    reportSelection(start, length);
}

void RichEdit::reportSelection(std::size_t start, std::size_t length) {
    if (document_.selectionStart() != start || document_.selectionLength() != length)
        selectionChanged();
}

void RichEdit::setDocument(RichTextDocument document) {
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    document_ = std::move(document);
    document_.setCaret(0);
    report(start, length);
}

void RichEdit::clear() {
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    document_.clear();
    report(start, length);
}

void RichEdit::keyPress(char32_t ch) {
    if (onKeyPress) onKeyPress(ch);
    // The selection is read after onKeyPress, so a handler that moves it changes where the key
    // acts.
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    if (ch == kBackspace) {
        if (length > 0)
            document_.erase(start, length);
        else if (start > 0)
            document_.erase(start - 1, 1);
        else
            return;
    } else if (ch == kReturn || ch == U'\n') {
        // Both carriage return and line feed insert the document's one-position break.
        document_.insertText(std::u32string_view(U"\n"));
    } else if (ch < 0x20 && ch != kTab) {
        return;
    } else if (ch == 0x7F || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        return;
    } else {
        document_.insertText(std::u32string_view(&ch, 1));
    }
    report(start, length);
}

void RichEdit::typeText(std::string_view utf8) {
    // Each character goes through keyPress, so onKeyPress sees every one and line breaks in the
    // text are handled as keys.
    for (char32_t ch : utf8ToUtf32(utf8))
        keyPress(ch);
}

void RichEdit::deleteForward() {
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    if (length > 0)
        document_.erase(start, length);
    else if (start < document_.length())
        document_.erase(start, 1);
    else
        return;
    report(start, length);
}

void RichEdit::select(std::size_t start, std::size_t length) {
    const std::size_t oldStart = document_.selectionStart();
    const std::size_t oldLength = document_.selectionLength();
    document_.setSelection(start, length);
    // A selection move reports only the move, never onChange.
    reportSelection(oldStart, oldLength);
}

void RichEdit::formatSelection(const FormatChange& change) {
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    document_.formatSelection(change);
    report(start, length);
}

void RichEdit::copyTo(Clipboard& clipboard) const {
    if (document_.selectionLength() == 0) return;
    const RichTextDocument part = selectionDocument(document_);
    clipboard.setData({{kMimeRtf, writeRtf(part)}, {kMimePlainText, part.plainTextUtf8()}});
}

void RichEdit::cutTo(Clipboard& clipboard) {
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    if (length == 0) return;
    // The copy is made while the selection still exists, then the selection is erased.
    copyTo(clipboard);
    document_.erase(start, length);
    report(start, length);
}

void RichEdit::pasteFrom(const Clipboard& clipboard) {
    const std::size_t start = document_.selectionStart(), length = document_.selectionLength();
    if (auto rtf = clipboard.data(kMimeRtf)) {
        RichTextDocument part;
        try {
            part = readRtf(*rtf);
        } catch (const std::exception&) {
            // RTF that fails to parse is treated as empty, so paste falls back to plain text.
            part = RichTextDocument();
        }
        if (!part.empty()) {
            // The selection goes; the pasted runs follow with their own formats.
            document_.erase(start, length);
            // The runs are inserted in ascending order at start plus their offset. With runs at 0
            // and 3 and start 10, they land at 10 and 13.
            for (const TextRun& run : part.runs())
                document_.replace(start + run.start, 0,
                                  std::u32string_view(part.text()).substr(run.start, run.length),
                                  run.format);
            // The caret goes to just after the pasted text.
            document_.setCaret(start + part.length());
            report(start, length);
            return;
        }
    }
    if (auto text = clipboard.data(kMimePlainText)) {
        // Empty plain text changes nothing and reports nothing.
        if (text->empty()) return;
        document_.insertText(std::string_view(*text));
        report(start, length);
    }
}

std::size_t RichEdit::editorPosition(std::size_t documentPosition) const {
    const std::size_t pos = std::min(documentPosition, document_.length());
    return pos + breaksBefore(document_, pos);
}

std::size_t RichEdit::documentPosition(std::size_t editorPosition) const {
    // The largest document position whose editor position is not beyond it.
    std::size_t lo = 0, hi = document_.length();
    // The mapping increases with position, which the binary search needs. For "ab\ncd", editor
    // position 3, between CR and LF, maps back to document position 2, before the break.
    if (this->editorPosition(hi) <= editorPosition) return hi;
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (this->editorPosition(mid) <= editorPosition)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

std::size_t RichEdit::selStart() const {
    return editorPosition(document_.selectionStart());
}

std::size_t RichEdit::selLength() const {
    return editorPosition(document_.caret()) - selStart();
}

std::size_t RichEdit::textLength() const {
    return editorPosition(document_.length());
}

void RichEdit::setSel(std::size_t start, std::size_t length) {
    // The end saturates at SIZE_MAX instead of wrapping, and documentPosition then clamps it to
    // the end of the text.
    const std::size_t end = start > SIZE_MAX - length ? SIZE_MAX : start + length;
    const std::size_t from = documentPosition(start);
    select(from, documentPosition(end) - from);
}

std::string RichEdit::saveRtf() const {
    return writeRtf(document_);
}

void RichEdit::loadRtf(std::string_view rtf) {
    setDocument(readRtf(rtf));
}

}  // namespace velund
