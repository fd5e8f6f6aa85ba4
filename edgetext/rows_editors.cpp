// RowsPage: the two editors, their clear buttons and the active editor.
#include "edgetext/rows_page.h"
#include "edgetext/text_editing.h"

namespace velund {

RichEdit& RowsPage::activeEditor() {
    // Any value other than 1 selects Editor2, including a value never set by the enter handlers.
    return ctx_.design.activeEditor == 1 ? Editor1 : Editor2;
}

void RowsPage::Editor1Enter() {
    ctx_.design.activeEditor = 1;
}

void RowsPage::Editor2Enter() {
    ctx_.design.activeEditor = 2;
}

void RowsPage::Editor1Change() {
    editorChange(Editor1, ctx_);
}

void RowsPage::Editor2Change() {
    editorChange(Editor2, ctx_);
}

void RowsPage::Editor1KeyPress(char32_t ch) {
    // recordKey is optional; when it is unset the key is ignored. It is called with the editor's
    // number and the character.
    if (recordKey) recordKey(1, ch);
}

void RowsPage::Editor2KeyPress(char32_t ch) {
    if (recordKey) recordKey(2, ch);
}

void RowsPage::SpeedButton9Click() {
    // Only Editor1 is cleared; its change handler, if the clear fires it, updates the design.
    Editor1.clear();
}

void RowsPage::SpeedButton10Click() {
    Editor2.clear();
}

}  // namespace velund
