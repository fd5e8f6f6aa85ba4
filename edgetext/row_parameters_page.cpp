// RowParametersPage: the controls' design-time state, their registration and
// wiring, the row switcher, changel and the start-up steps.
#include "edgetext/row_parameters_page.h"

#include <string>

#include "edgetext/stars.h"
#include "edgetext/text_editing.h"
#include "platform/text/charset.h"
#include "platform/text/numbers.h"
#include "platform/type/font_engine.h"

namespace velund {

RowParametersPage::RowParametersPage(PageContext& ctx) : ctx_(ctx) {
    UpDown21.setHint("Переключение строк");
    ComboBox1.setItems({"Снизу", "Сверху", "Посередине"});
    ComboBox1.setItemIndex(0);
    LabeledEdit8.setReadOnly(true);
    // The underline's picture controls show only for an underline of
    // pictures, which no row has at start; the interval only without
    // automatic distribution; the star-corner box never.
    for (Control* c : {static_cast<Control*>(&LabeledEdit7), static_cast<Control*>(&UpDown17),
                       static_cast<Control*>(&lineKindLabel), static_cast<Control*>(&SpeedButton14),
                       static_cast<Control*>(&Image1), static_cast<Control*>(&CheckBox8),
                       static_cast<Control*>(&CheckBox9), static_cast<Control*>(&intervalLabel),
                       static_cast<Control*>(&Edit10), static_cast<Control*>(&UpDown10),
                       static_cast<Control*>(&CheckBox11)})
        c->setVisible(false);
    Image1.setStretch(true);
    registerControls();
    wireHandlers();
}

void RowParametersPage::registerControls() {
    ctx_.registry.addAll(rowGroup, UpDown21, LabeledEdit1, UpDown11, LabeledEdit2, UpDown12,
                         LabeledEdit3, UpDown13, CheckBox5, ComboBox1, LabeledEdit4, UpDown18,
                         LabeledEdit6, UpDown19, LabeledEdit8, UpDown20, LabeledEdit5, UpDown15,
                         CheckBox6, LabeledEdit7, UpDown17, lineKindLabel, SpeedButton14, Image1,
                         CheckBox8, CheckBox9, Panel4);
    ctx_.registry.addAll(CheckBox3, CheckBox4, intervalLabel, Edit10, UpDown10, CheckBox10,
                         CheckBox11, CheckBox14);
}

void RowParametersPage::wireHandlers() {
    UpDown21.onClick = [this](UpDownButton b) { UpDown21Click(b); };
    LabeledEdit1.onChange = [this] { LabeledEdit1Change(); };
    UpDown11.onClick = [this](UpDownButton b) { UpDown11Click(b); };
    LabeledEdit2.onChange = [this] { LabeledEdit2Change(); };
    UpDown12.onClick = [this](UpDownButton b) { UpDown12Click(b); };
    LabeledEdit3.onChange = [this] { LabeledEdit3Change(); };
    CheckBox5.onChange = [this] { CheckBox5Click(); };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
    LabeledEdit4.onChange = [this] { LabeledEdit4Change(); };
    LabeledEdit6.onChange = [this] { LabeledEdit6Change(); };
    UpDown20.onClick = [this](UpDownButton b) { UpDown20Click(b); };
    LabeledEdit5.onChange = [this] { LabeledEdit5Change(); };
    UpDown15.onClick = [this](UpDownButton b) { UpDown15Click(b); };
    CheckBox6.onChange = [this] { CheckBox6Click(); };
    LabeledEdit7.onChange = [this] { LabeledEdit7Change(); };
    CheckBox8.onChange = [this] { CheckBox8Click(); };
    CheckBox9.onChange = [this] { CheckBox9Click(); };
    Panel4.onClick = [this] { Panel4Click(); };
    SpeedButton14.onClick = [this] { SpeedButton14Click(); };
    CheckBox3.onChange = [this] { CheckBox3Click(); };
    CheckBox4.onChange = [this] { CheckBox4Click(); };
    Edit10.onChange = [this] { Edit10Change(); };
    UpDown10.onClick = [this](UpDownButton b) { UpDown10Click(b); };
    CheckBox10.onChange = [this] { CheckBox10Click(); };
    CheckBox14.onChange = [this] { CheckBox14Click(); };
}

TLineParams& RowParametersPage::row() {
    return ctx_.design.rows.at(ctx_.design.currentRow);
}

void RowParametersPage::UpDown21Click(UpDownButton) {
    ctx_.design.currentRow = static_cast<std::uint8_t>(51 - UpDown21.position());
    changel();
}

void RowParametersPage::showTied(UpDown& upDown, EntryBox& box, int value) {
    // The position stays within the up-down's range; the box shows the
    // value itself, so a row never takes the clamped position (a count of 0,
    // a shift beyond 100 %) nor keeps the text another row left in the box.
    upDown.setPosition(value);
    box.setText(std::to_string(value));
}

void RowParametersPage::changel() {
    TSealDesign& d = ctx_.design;
    if (!d.rows.validIndex(d.currentRow)) d.currentRow = 1;
    // The row as it is: the writes below run handlers that store into it.
    const TLineParams shown = row();
    rowGroup.setCaption("Строка " + std::to_string(d.currentRow));
    UpDown21.setPosition(51 - d.currentRow);
    CheckBox8.setChecked(shown.underline.perSide);
    CheckBox9.setChecked(shown.underline.uniform);
    showTied(UpDown17, LabeledEdit7, shown.underline.count);
    LabeledEdit5.setText(formatDecimal(shown.underline.thicknessMm));
    showTied(UpDown18, LabeledEdit4, shown.charWidthPct);
    showTied(UpDown19, LabeledEdit6, shown.charHeightPct);
    ComboBox1.setItemIndex(shown.position);
    LabeledEdit1.setText(formatDecimal(shown.topMarginMm));
    LabeledEdit2.setText(formatDecimal(shown.bottomMarginMm));
    CheckBox6.setChecked(shown.underlineOfPictures);
    CheckBox5.setChecked(shown.inversion);
    showTied(UpDown13, LabeledEdit3, shown.shiftPct);
    showUnderlineColor();
    UpDown20.setPosition(shown.starKind);
    Image1.setBitmap(d.underlineBitmaps.at(d.currentRow));
    showStar();
}

void RowParametersPage::showStar() {
    // The character and the face the seal draws the star with: the glyph
    // engine's mapping, so that a pi font's byte shows as its symbol (kind 8
    // is a six-pointed star, not the letter of its byte).
    const int kind = row().starKind;
    const char32_t typed = starCharacter(kind);
    if (starSampleOff_) {
        LabeledEdit8.setText(utf32ToUtf8(std::u32string(1, typed)));
        return;
    }
    LogFont font;
    font.faceName = starOf(kind).fontName;
    font.height = 16;
    FontEngine& engine = FontEngine::instance();
    const GlyphSource source = engine.glyphSource(font, typed);
    LabeledEdit8.setFontName(source.family.empty() ? font.faceName : source.family);
    LabeledEdit8.setSample(utf32ToUtf8(std::u32string(1, engine.drawnCodePoint(font, typed))));
    LabeledEdit8.setText(utf32ToUtf8(std::u32string(1, typed)));
}

void RowParametersPage::showUnderlineColor() {
    const Color c = row().underlineColor;
    Panel4.setColor(c);
    Panel4.setFontColor(complementColor(c));
}

void RowParametersPage::loadFirstRow() {
    TSealDesign& d = ctx_.design;
    d.currentRow = 1;
    d.rows[1].starKind = static_cast<std::uint8_t>(UpDown20.position());
    changel();
}

}  // namespace velund
