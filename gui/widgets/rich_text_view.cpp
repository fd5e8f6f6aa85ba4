/*
 * Shows a model RichEdit's document in a QTextEdit without letting the QTextEdit edit it. Keys,
 * committed input-method text and clipboard shortcuts become callbacks, while caret and selection
 * moves are left to QTextEdit and reported through onSelect. showDocument rebuilds the text only
 * when the model's document differs from the copy last shown, then syncs the selection. The
 * showing_ flag silences the selection reports and the change watcher while it writes, and any
 * content change made outside it schedules a full reshow.
 */
#include "gui/widgets/rich_text_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "gui/qt_conversions.h"

namespace velund::gui {

namespace {

// Keys that only move the caret or the selection: the QTextEdit handles them.
bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Point sizes below 1, e.g. 0 or -3, are raised to 1 by the max; the font name becomes a one-entry
// family list.
QTextCharFormat toQTextFormat(const CharFormat& format) {
    QTextCharFormat f;
    f.setFontFamilies({toQt(format.fontName)});
    f.setFontPointSize(std::max(1, format.sizePt));
    f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(format.italic);
    f.setFontUnderline(format.underline);
    f.setFontStrikeOut(format.strikeOut);
    f.setForeground(toQColor(format.color));
    return f;
}

RichTextView::RichTextView(const RichEdit& editor, QWidget* parent)
    : QTextEdit(parent), editor_(editor) {
    // Undo, rich-text paste and drops are off because the model owns every edit, not the
    // QTextDocument.
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setAcceptDrops(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(defaultFont());
    // Both signals go to reportSelection, which drops any range equal to the model's, so a move
    // that fires both is reported at most once.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { reportSelection(); });
    connect(this, &QTextEdit::selectionChanged, this, [this] { reportSelection(); });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // Changes made by showDocument itself are expected.
        if (showing_) return;
        // Changed behind the model's back: show the model's content again.
        QTimer::singleShot(0, this, [this] {
            // Dropping the cached copy forces a rebuild even though the model itself is unchanged.
            shown_.reset();
            showDocument();
        });
    });
}

QFont RichTextView::defaultFont() {
    QFont font("Arial");
    font.setPointSize(kDefaultFontSizePt);
    return font;
}

void RichTextView::rebuild(const RichTextDocument& document) {
    // The scroll positions are restored afterwards, so rebuilding does not jump the view back to
    // the start.
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    QTextDocument* doc = QTextEdit::document();
    doc->clear();
    QTextCursor cursor(doc);
    const std::u32string& text = document.text();
    // Each run is the slice [start, start + length) of the UTF-32 text, inserted in run order with
    // its own format.
    for (const TextRun& run : document.runs()) {
        const QString part =
            QString::fromUcs4(text.data() + run.start, static_cast<qsizetype>(run.length));
        cursor.insertText(part, toQTextFormat(run.format));
    }
    // An empty document has no runs, so the cursor and block get the default format to keep the
    // empty editor's caret in it.
    if (document.empty()) {
        cursor.setBlockCharFormat(toQTextFormat(document.defaultFormat()));
        cursor.setCharFormat(toQTextFormat(document.defaultFormat()));
    }
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
}

void RichTextView::showDocument() {
    const RichTextDocument& document = editor_.document();
    showing_ = true;
    // Skipping an unchanged document avoids a rebuild when only the selection moved.
    if (!shown_ || !(*shown_ == document)) {
        rebuild(document);
        shown_ = document;
    }
    QTextCursor cursor = textCursor();
    const auto start = static_cast<int>(document.selectionStart());
    const auto length = static_cast<int>(document.selectionLength());
    // The cursor is reset only when its range differs: with model start 4, length 3 and the user's
    // anchor 7, position 4, min gives 4 and abs gives 3, so the caret keeps its direction.
    if (std::min(cursor.anchor(), cursor.position()) != start ||
        std::abs(cursor.position() - cursor.anchor()) != length) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    if (document.empty()) setCurrentCharFormat(toQTextFormat(document.defaultFormat()));
    showing_ = false;
}

void RichTextView::reportSelection() {
    // While showDocument writes, the cursor signals describe the model's own selection, so nothing
    // is reported.
    if (showing_ || !onSelect) return;
    const QTextCursor cursor = textCursor();
    const int start = std::min(cursor.anchor(), cursor.position());
    const int length = std::abs(cursor.position() - cursor.anchor());
    const RichTextDocument& document = editor_.document();
    // A range equal to the model's is not sent, so setting the model's selection does not come
    // back as a new one.
    if (static_cast<std::size_t>(start) == document.selectionStart() &&
        static_cast<std::size_t>(length) == document.selectionLength())
        return;
    onSelect(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

void RichTextView::typeText(const QString& text) {
    if (!onKey) return;
    // Control characters below 0x20 and 0x7F are dropped: "a\tb" sends only 'a' and 'b'.
    for (const char32_t ch : text.toUcs4())
        if (ch >= 0x20 && ch != 0x7F) onKey(ch);
}

void RichTextView::keyPressEvent(QKeyEvent* event) {
    // Clipboard and Select All shortcuts are checked first and always return, even with no
    // callback set, so they never reach typing or QTextEdit.
    if (event->matches(QKeySequence::Copy)) {
        if (onCopy) onCopy();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (onCut) onCut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (onPaste) onPaste();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // Select All asks the model for the range from 0 over its full length; the view's own
        // cursor is not touched here.
        if (onSelect) onSelect(0, editor_.document().length());
        return;
    }
    const int key = event->key();
    // Navigation keys only move the caret, which reportSelection passes on; with
    // setTabChangesFocus, Tab and Backtab move focus.
    if (isNavigationKey(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Meta counts as a command too, so Backspace, Delete or Return held with Ctrl or Meta falls
    // through and is ignored.
    const bool command = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::MetaModifier);
    if (key == Qt::Key_Backspace && !command) {
        if (onKey) onKey(RichEdit::kBackspace);
        return;
    }
    if (key == Qt::Key_Delete && !command) {
        if (onDeleteForward) onDeleteForward();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !command) {
        if (onKey) onKey(RichEdit::kReturn);
        return;
    }
    // Alt is not checked, so Alt combinations that produce printable text are typed as well.
    if (!command && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        typeText(event->text());
        return;
    }
    // Everything else would edit the shown text behind the model's back.
    event->ignore();
}

void RichTextView::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is typed, and because the base handler is never called, QTextEdit never
    // inserts the composition itself.
    if (!event->commitString().isEmpty()) typeText(event->commitString());
    event->accept();
}

void RichTextView::focusInEvent(QFocusEvent* event) {
    // The base handler runs first so QTextEdit's own focus handling is done before onEnter.
    QTextEdit::focusInEvent(event);
    if (onEnter) onEnter();
}

void RichTextView::contextMenuEvent(QContextMenuEvent* event) {
    // With no menu set, a right-click shows nothing.
    if (popup_) popup_->exec(event->globalPos());
}

// Refusing all MIME data, together with the empty insertFromMimeData, keeps drops and pastes from
// changing the shown text.
bool RichTextView::canInsertFromMimeData(const QMimeData*) const {
    return false;
}

void RichTextView::insertFromMimeData(const QMimeData*) {}

}  // namespace velund::gui
