// RichTextView: a model RichEdit (Editor1, Editor2, editorc) on the window.
//
// The content lives in the model's RichTextDocument; the view shows it and
// sends every edit back:
//  - typed characters, Backspace and Return go to onKey, Delete to
//    onDeleteForward, the clipboard keys to onCut / onCopy / onPaste and
//    Select All to onSelect; the view changes nothing itself;
//  - the caret and selection are the QTextEdit's own while the user moves
//    them (arrows, Home, End, the mouse) and are reported with onSelect;
//  - showDocument() mirrors the model: the whole content again when it
//    differs from what is shown (the copy kept for that comparison is a
//    view of the model, not state), then the selection unless the view
//    already shows that range.
// Anything that still changes the shown text (a drag, the middle button's
// paste) is undone by showing the model's document again.
#pragma once

#include <QMenu>
#include <QTextEdit>
#include <cstddef>
#include <functional>
#include <optional>

#include "controls/rich_edit.h"
#include "platform/text/rich_text.h"

namespace velund::gui {

class RichTextView : public QTextEdit {
  public:
    RichTextView(const RichEdit& editor, QWidget* parent = nullptr);

    // The editors' own font, where the text's runs name none.
    static QFont defaultFont();

    void showDocument();
    // The shared pop-up menu of the editors (cut, copy, paste).
    void setPopupMenu(QMenu* menu) { popup_ = menu; }

    std::function<void(char32_t)> onKey;
    std::function<void()> onDeleteForward;
    std::function<void(std::size_t start, std::size_t length)> onSelect;
    std::function<void()> onEnter;
    std::function<void()> onCut;
    std::function<void()> onCopy;
    std::function<void()> onPaste;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void rebuild(const RichTextDocument& document);
    void reportSelection();
    void typeText(const QString& text);

    const RichEdit& editor_;
    QMenu* popup_ = nullptr;
    std::optional<RichTextDocument> shown_;
    bool showing_ = false;
};

// The QTextCharFormat of a character format (colour 0, the ink, as black).
QTextCharFormat toQTextFormat(const CharFormat& format);

}  // namespace velund::gui
