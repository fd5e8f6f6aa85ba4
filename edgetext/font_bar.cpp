/*
 * Keeps an editor's selection and the bar's font controls in step both ways. showSelection fills
 * the controls from the selection while the shared updating flag is set, and the name, size and
 * style handlers skip their work while it is set. Each handler turns one control's value into a
 * FormatChange applied to the selection. The millimetre box is always recomputed as points times
 * mmPerPt_, which only factorChanged writes.
 */
#include "edgetext/font_bar.h"

#include <optional>
#include <string>

#include "edgetext/text_editing.h"
#include "model/stepping.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// Sets a flag for the life of a scope, also when the scope ends by an error.
class FlagScope {
  public:
    // On exit the flag becomes false, whatever it held on entry.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void FontBar::showSelection(RichEdit& editor) {
    FlagScope updating(updating_);
    const CharFormat format = editor.document().selectionFormat();
    c_.bold.setDown(format.bold);
    c_.italic.setDown(format.italic);
    c_.size.setText(std::to_string(format.sizePt));
    c_.name.setText(format.fontName);
    showCharset(format.charset);
    // The millimetre size always goes with the size shown.
    showSizeMm(format.sizePt);
}

void FontBar::nameChanged(RichEdit& editor) {
    if (updating_) return;
    // Only an installed font applies: a typed name that is none goes back
    // to the font in use, with a message.
    const int item = fontNameIndex(c_.name.items(), c_.name.text());
    if (item < 0) {
        // The typed text is copied before showSelection overwrites the name box, so the exception
        // carries what was typed.
        const std::string typed = c_.name.text();
        showSelection(editor);
        throw FontNotInstalled(typed);
    }
    if (item != c_.name.itemIndex()) c_.name.setItemIndex(item);
    FormatChange change;
    change.fontName = c_.name.items()[static_cast<std::size_t>(item)];
    editor.formatSelection(change);
}

void FontBar::sizeChanged(RichEdit& editor) {
    // The emptiness test reads the millimetre box, not the size box; the parsed size is clamped
    // before it is applied.
    if (updating_ || (rules_.emptyBoxesIgnored && c_.sizeMm.text().empty())) return;
    const int points = clampFontSize(parseInteger(c_.size.text()));
    FormatChange change;
    change.sizePt = points;
    editor.formatSelection(change);
    showSizeMm(points);
}

void FontBar::styleClicked(RichEdit& editor, FontStyle style) {
    if (updating_) return;
    FormatChange change;
    // Only the clicked style's field is filled, from that button's current down state.
    if (style == FontStyle::Bold) {
        change.bold = c_.bold.down();
    } else {
        change.italic = c_.italic.down();
    }
    editor.formatSelection(change);
}

void FontBar::chooseInDialog(RichEdit& editor) {
    const std::optional<FontChoice> chosen =
        ctx_.services.fonts.choose(fontChoiceOf(editor.document().selectionFormat()));
    if (!chosen) return;
    const FormatChange change = formatChangeOf(*chosen);
    editor.formatSelection(change);
    {
        // The optional scope sets updating_ only under dialogChoiceQuiet, and it clears the flag
        // at the closing brace, before showSizeMm runs.
        std::optional<FlagScope> quiet;
        if (rules_.dialogChoiceQuiet) quiet.emplace(updating_);
        c_.name.setText(chosen->name);
        c_.size.setText(std::to_string(*change.sizePt));
        showCharset(chosen->charset);
        c_.bold.setDown(chosen->bold);
        c_.italic.setDown(chosen->italic);
    }
    showSizeMm(*change.sizePt);
}

// Unlike the name and size handlers, this one does not test updating_; nothing is applied when the
// list yields no charset.
void FontBar::charsetChanged(RichEdit& editor) {
    if (const std::optional<std::uint8_t> charset = selectedCharset(c_.charset)) {
        FormatChange change;
        change.charset = *charset;
        editor.formatSelection(change);
    }
}

void FontBar::factorChanged() {
    if (rules_.emptyBoxesIgnored && c_.factor.text().empty()) return;
    double factor = parseDecimal(c_.factor.text());
    const int points = parseInteger(c_.size.text());
    // A factor of zero or less becomes 0.1. The box is rewritten with the stored value and the
    // size shown again, e.g. 12 pt at 0.35 gives 4.2 mm.
    if (factor <= 0) factor = 0.1;
    mmPerPt_ = factor;
    c_.factor.setText(formatDecimal(factor));
    showSizeMm(points);
    ctx_.showr();
}

void FontBar::factorStepped(UpDownButton button) {
    const int points = parseInteger(c_.size.text());
    // showSizeMm uses mmPerPt_ as it stands; in this bar only factorChanged stores a new factor.
    incr2(c_.factor, stepOf(button), ctx_.design.lastStepValue);
    showSizeMm(points);
}

void FontBar::setFonts(std::vector<std::string> names) {
    // The shown text is put back after the items are replaced.
    const std::string shown = c_.name.text();
    c_.name.setItems(sortedFontNames(std::move(names)));
    c_.name.setText(shown);
}

void FontBar::showCharset(int charset) {
    velund::showCharset(c_.charset, charset);
}

void FontBar::showSizeMm(int points) {
    c_.sizeMm.setText(formatDecimal(points * mmPerPt_));
}

}  // namespace velund
