#include "controls/rich_edit.h"

#include "platform/text/rtf.h"

namespace velund {

namespace {

// The selected characters with their formats, as a document of their own.
RichTextDocument selectionDocument(const RichTextDocument& doc) {
    RichTextDocument part(doc.selectionFormat());
    const std::size_t start = doc.selectionStart();
    for (std::size_t i = 0; i < doc.selectionLength(); ++i) {
        const char32_t ch = doc.charAt(start + i);
        part.append(std::u32string_view(&ch, 1), doc.formatAt(start + i));
    }
    return part;
}

}  // namespace

void RichEdit::copyTo(Clipboard& clipboard) const {
    if (document_.selectionLength() == 0) return;
    const RichTextDocument part = selectionDocument(document_);
    clipboard.setData({{kMimeRtf, writeRtf(part)}, {kMimePlainText, part.plainTextUtf8()}});
}

void RichEdit::cutTo(Clipboard& clipboard) {
    if (document_.selectionLength() == 0) return;
    copyTo(clipboard);
    document_.erase(document_.selectionStart(), document_.selectionLength());
    changed();
}

void RichEdit::pasteFrom(const Clipboard& clipboard) {
    if (auto rtf = clipboard.data(kMimeRtf)) {
        RichTextDocument part;
        try {
            part = readRtf(*rtf);
        } catch (const std::exception&) {
            part = RichTextDocument();
        }
        if (!part.empty()) {
            // The selection goes; the pasted runs follow with their own formats.
            const std::size_t at = document_.selectionStart();
            document_.erase(at, document_.selectionLength());
            for (const TextRun& run : part.runs())
                document_.replace(at + run.start, 0,
                                  std::u32string_view(part.text()).substr(run.start, run.length),
                                  run.format);
            document_.setCaret(at + part.length());
            changed();
            return;
        }
    }
    if (auto text = clipboard.data(kMimePlainText)) {
        if (text->empty()) return;
        document_.insertText(std::string_view(*text));
        changed();
    }
}

}  // namespace velund
