// RowParametersPage: the layout settings of all rows and the angle-quote
// option.
#include <algorithm>

#include "controls/rich_edit.h"
#include "edgetext/row_parameters_page.h"
#include "model/stepping.h"
#include "platform/text/numbers.h"

namespace velund {

void RowParametersPage::CheckBox3Click() {
    ctx_.design.minimalMargin = CheckBox3.checked();
    ctx_.showr();
}

void RowParametersPage::CheckBox4Click() {
    const bool on = CheckBox4.checked();
    // The interval controls hide while automatic distribution is on, because putline then uses no
    // interval between characters.
    ctx_.design.autoDistribution = on;
    intervalLabel.setVisible(!on);
    Edit10.setVisible(!on);
    UpDown10.setVisible(!on);
    ctx_.showr();
}

void RowParametersPage::Edit10Change() {
    // parseDecimal runs before anything is stored, so text that is not a number leaves the
    // interval unchanged. Negative values are stored as 0.
    ctx_.design.charIntervalMm = std::max(parseDecimal(Edit10.text()), 0.0);
    ctx_.showr();
}

void RowParametersPage::UpDown10Click(UpDownButton button) {
    incr2(Edit10, stepOf(button), ctx_.design.lastStepValue);
}

void RowParametersPage::CheckBox10Click() {
    ctx_.design.splitBySides = CheckBox10.checked();
    ctx_.showr();
}

void RowParametersPage::CheckBox14Click() {
    // Editors that are not found, or are not a RichEdit, are skipped without error.
    for (const char* name : {"Editor1", "Editor2", "editorc"})
        if (auto* editor = dynamic_cast<RichEdit*>(ctx_.registry.find(name))) editor->changed();
}

void RowParametersPage::takeLayoutSettings() {
    TSealDesign& d = ctx_.design;
    // Setting Edit10's text can run Edit10Change, which stores the value back clamped at 0. The
    // two check boxes are read into the design the other way round.
    Edit10.setText(formatDecimal(d.charIntervalMm));
    d.autoDistribution = CheckBox4.checked();
    d.minimalMargin = CheckBox3.checked();
}

}  // namespace velund
