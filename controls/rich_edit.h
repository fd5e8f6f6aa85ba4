// RichEdit: a rich-text editor (Editor1, Editor2, editorc and their hidden
// working copies) over a RichTextDocument.
//
// The editor is a view of a document that lives elsewhere (the seal's texts);
// the document is the editor's content, caret and selection. Whoever changes
// it through edit() reports the change with changed(), which tells the
// observers and runs onChange, as a rich-edit control reports every change of
// its text; a move of the caret or the selection is reported with
// selectionChanged() (onSelectionChange).
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"
#include "platform/services/clipboard.h"
#include "platform/text/rich_text.h"

namespace velund {

class RichEdit : public Control {
  public:
    RichEdit(std::string name, RichTextDocument& document)
        : Control(std::move(name), ControlKind::RichEdit), document_(document) {}

    const RichTextDocument& document() const { return document_; }
    // For changes that are reported with changed() or selectionChanged().
    RichTextDocument& edit() { return document_; }

    // Replaces the whole content (loading a file, the exchange of a copy).
    void setDocument(RichTextDocument document) {
        document_ = std::move(document);
        changed();
    }

    void changed() {
        notify();
        if (onChange) onChange();
    }
    void selectionChanged() {
        notify();
        if (onSelectionChange) onSelectionChange();
    }

    // The clipboard commands. Copy puts the selection on the clipboard as
    // RTF and as plain text (nothing happens without a selection); cut also
    // deletes it; paste replaces the selection with the clipboard's RTF, or
    // its plain text in the format typed text would get.
    void copyTo(Clipboard& clipboard) const;
    void cutTo(Clipboard& clipboard);
    void pasteFrom(const Clipboard& clipboard);

    std::function<void()> onChange;
    std::function<void()> onSelectionChange;

  private:
    RichTextDocument& document_;
};

}  // namespace velund
