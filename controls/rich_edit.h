// RichEdit: a rich-text editor (Editor1, Editor2, editorc) over a
// RichTextDocument.
//
// The editor is a view of a document that lives elsewhere (the seal's
// texts); the document is the editor's content, caret and selection. Like a
// rich-edit control it reports every change of its content, formatting
// included, with onChange, and every move of its caret or selection with
// onSelectionChange. An operation that does both reports the change first
// and then the move, so a selection handler sees the finished edit.
//
// The user's input:
//  - enter(): the editor takes the focus (onEnter);
//  - keyPress(ch): a typed character, as a character message delivers it:
//    onKeyPress sees it first, then the editor inserts it at the caret with
//    the caret's attributes (replacing the selection). Backspace (8) deletes
//    the selection or the character before the caret, carriage return (13)
//    breaks the line, tab (9) is inserted; other control codes do nothing;
//  - deleteForward(): the Delete key (the selection, or the character after
//    the caret);
//  - select(): the caret and selection moved by the mouse or the keys;
//  - formatSelection(): an attribute change by the font controls;
//  - copyTo / cutTo / pasteFrom: the clipboard commands.
//
// Code that changes the document through edit() reports the change itself
// with changed() and selectionChanged().
//
// Positions. The document counts a line break as one position; the editor,
// like the platform's rich-edit control, counts it as two (carriage return
// and line feed). selStart(), selLength(), textLength() and setSel() use the
// editor's counting. A position between the two halves of a line break
// stands for the position before the line break.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "controls/control.h"
#include "platform/services/clipboard.h"
#include "platform/text/rich_text.h"

namespace velund {

class RichEdit : public Control {
  public:
    // The character codes keyPress() treats as keys rather than text.
    static constexpr char32_t kBackspace = 8;
    static constexpr char32_t kTab = 9;
    static constexpr char32_t kReturn = 13;

    RichEdit(std::string name, RichTextDocument& document)
        : Control(std::move(name), ControlKind::RichEdit), document_(document) {}

    const RichTextDocument& document() const { return document_; }
    // For changes that are reported with changed() or selectionChanged().
    RichTextDocument& edit() { return document_; }

    // Replaces the whole content (loading a file); the caret goes to the start.
    void setDocument(RichTextDocument document);
    // Empties the editor; the format typed text gets stays.
    void clear();

    void changed() {
        notify();
        if (onChange) onChange();
    }
    void selectionChanged() {
        notify();
        if (onSelectionChange) onSelectionChange();
    }

    // ---- The user's input ----------------------------------------------
    void enter() {
        if (onEnter) onEnter();
    }
    void keyPress(char32_t ch);
    // Every character of the text through keyPress(), as typed.
    void typeText(std::string_view utf8);
    void deleteForward();
    // Document positions.
    void select(std::size_t start, std::size_t length);
    // The font controls' rule (RichTextDocument::formatSelection): with no
    // selection the one character after the caret is selected first.
    void formatSelection(const FormatChange& change);

    // The clipboard commands. Copy puts the selection on the clipboard as
    // RTF and as plain text (nothing happens without a selection); cut also
    // deletes it; paste replaces the selection with the clipboard's RTF, or
    // its plain text in the format typed text would get.
    void copyTo(Clipboard& clipboard) const;
    void cutTo(Clipboard& clipboard);
    void pasteFrom(const Clipboard& clipboard);

    // ---- Positions as the editor counts them ------------------------------
    std::size_t selStart() const;
    std::size_t selLength() const;
    std::size_t textLength() const;
    // From code: moves the selection (clamped to the text) and reports it.
    void setSel(std::size_t start, std::size_t length);
    std::size_t editorPosition(std::size_t documentPosition) const;
    std::size_t documentPosition(std::size_t editorPosition) const;

    // ---- The whole content as RTF -----------------------------------------
    std::string saveRtf() const;
    // Replaces the whole content; RtfError (nothing changed) when the bytes
    // are not RTF.
    void loadRtf(std::string_view rtf);

    std::function<void()> onChange;
    std::function<void()> onSelectionChange;
    std::function<void()> onEnter;
    // Sees every typed character before the editor inserts it.
    std::function<void(char32_t)> onKeyPress;

  private:
    // Reports a change of the content, then a move of the selection when it
    // moved away from `start`, `length`.
    void report(std::size_t start, std::size_t length);
    void reportSelection(std::size_t start, std::size_t length);

    RichTextDocument& document_;
};

}  // namespace velund
