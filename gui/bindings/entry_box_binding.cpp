/*
 * Shows an EntryBox in a QLineEdit: typed text is committed through TypedText, and pull() writes
 * the shown text, tool tip, read-only state, font and label from the control. A number wider than
 * the box is shortened to the most significant digits that fit. Resize and font-change events
 * rerun pull() so the shortening follows the box's width.
 */
#include "gui/bindings/entry_box_binding.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdio>

#include "gui/qt_conversions.h"
#include "gui/translation.h"
#include "platform/text/numbers.h"

namespace velund::gui {

EntryBoxBinding::EntryBoxBinding(EntryBox& box, QLineEdit& widget, QLabel* label, ModelInput& input)
    : Binding(box, widget, input),
      box_(box),
      edit_(widget),
      label_(label),
      typed_(
          widget, input,
          [this](const std::string& text) {
              // The shortened number as shown is the control's own number.
              if (toQt(text) == shownText() && text != box_.text()) return;
              box_.setText(text);
          },
          [this] { return box_.text(); }),
      windowFont_(widget.font()) {
    widget.installEventFilter(this);
    if (label_) {
        label_->setObjectName(toQt(box.name() + "Label"));
        addCompanion(label_);
    }
    refresh();
}

bool EntryBoxBinding::fits(const QString& text) const {
    QStyleOptionFrame option;
    option.initFrom(&edit_);
    option.lineWidth =
        edit_.hasFrame() ? edit_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit_)
                         : 0;
    const QRect contents =
        edit_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit_);
    const QMargins margins = edit_.textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 4;  // Qt's 2 + 2
    return edit_.fontMetrics().horizontalAdvance(text) <= room;
}

QString EntryBoxBinding::shownText() const {
    if (!box_.sample().empty()) return toQt(box_.sample());
    const QString whole = toQt(box_.text());
    // Texts under 5 characters, texts that fit, and a box not laid out yet (width 0) are shown
    // whole.
    if (whole.size() < 5 || fits(whole) || edit_.width() <= 0) return whole;
    double value = 0;
    try {
        value = parseDecimal(box_.text());
    } catch (const ConversionError&) {
        return whole;
    }
    QString shortest = whole;
    // Tries 14 down to 2 significant digits and stops at the first that fits; at 14,
    // 18.9333333333333 becomes 18.933333333333. If none fits, the 2-digit form is kept.
    for (int digits = 14; digits >= 2; --digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        std::string text = buffer;
        for (char& c : text)
            if (c == '.') c = decimalSeparator();
        shortest = toQt(text);
        if (fits(shortest)) break;
    }
    return shortest;
}

bool EntryBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &edit_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        pull();
    return Binding::eventFilter(watched, event);
}

void EntryBoxBinding::pull() {
    const QSignalBlocker block(&edit_);
    const QString text = shownText();
    if (edit_.text() != text) {
        edit_.setText(text);
        // Cursor at 0 so the start of a long text is what shows.
        edit_.setCursorPosition(0);
    }
    const QString whole = toQt(box_.text());
    // The whole text becomes the tool tip only when a number was shortened; otherwise the hint's
    // tool tip is kept.
    const QString tip = text != whole && box_.sample().empty() ? whole : toolTipOf(box_.hint());
    if (edit_.toolTip() != tip) edit_.setToolTip(tip);
    if (edit_.isReadOnly() != box_.readOnly()) edit_.setReadOnly(box_.readOnly());
    QFont font = windowFont_;
    if (!box_.fontName().empty()) {
        font.setFamilies({toQt(box_.fontName())});
        // A box with its own font is drawn at one and a half times the window font's pixel size
        // (11 gives 16), or at 16 when that font has no pixel size.
        font.setPixelSize(windowFont_.pixelSize() > 0 ? windowFont_.pixelSize() * 3 / 2 : 16);
    }
    if (edit_.font() != font) edit_.setFont(font);
    if (label_ && label_->text() != uiText(box_.label())) label_->setText(uiText(box_.label()));
}

LabelBinding::LabelBinding(Label& label, QLabel& widget, ModelInput& input)
    : Binding(label, widget, input), label_(label), text_(&widget) {
    refresh();
}

LabelBinding::LabelBinding(Label& label, QGroupBox& widget, ModelInput& input)
    : Binding(label, widget, input), label_(label), group_(&widget) {
    refresh();
}

void LabelBinding::pull() {
    const QString caption = uiText(label_.caption());
    if (text_ && text_->text() != caption) text_->setText(caption);
    if (group_ && group_->title() != caption) group_->setTitle(caption);
}

}  // namespace velund::gui
