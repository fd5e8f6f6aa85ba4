// CenterPage: the controls' design-time state, their registration and
// wiring, and the start-up steps of the page.
#include "center/center_page.h"

#include "edgetext/text_editing.h"
#include "platform/text/numbers.h"

namespace velund {

CenterPage::CenterPage(PageContext& ctx)
    : editorc("editorc", ctx.texts.centerLines),
      ctx_(ctx),
      fontBar_(ctx, {fontnamec, Fontsizec, SpeedButton11, SpeedButton12, ComboBox4, Edit15, Edit16},
               fontBarUpdating_, ctx.design.centerMmPerPt, {.dialogChoiceQuiet = true}) {
    fontnamec.setHint("Font Name|Select font name");
    fontnamec.setText("Arial");
    ComboBox4.setText("Стандартная");
    SpeedButton11.setHint("Жирный шрифт");
    SpeedButton12.setHint("Курсив");
    SpeedButton13.setHint("Расширенный выбор шрифта");
    Edit16.setReadOnly(true);
    UpDown32.setHint("Переключение рисунков");
    Image4.setStretch(true);
    // Shown by showPicture() when the picture is in the centre.
    showPictureControls(false);
    registerControls();
    wireHandlers();
}

void CenterPage::registerControls() {
    ctx_.registry.addAll(editorc, fontnamec, Fontsizec, UpDown23, Edit15, UpDown24, Edit16,
                         SpeedButton11, SpeedButton12, SpeedButton13, ComboBox4, LabeledEdit9,
                         UpDown25, LabeledEdit10, UpDown26, LabeledEdit16, UpDown33, LabeledEdit17,
                         UpDown34, LabeledEdit13, UpDown29);
    ctx_.registry.addAll(UpDown32, CheckBox12, Image4, SpeedButton16, Panel5, brightnessLabel,
                         TrackBar1, CheckBox13, LabeledEdit11, UpDown27, LabeledEdit12, UpDown28,
                         pictureOffsetLabel, LabeledEdit15, UpDown31, LabeledEdit14, UpDown30);
}

void CenterPage::wireHandlers() {
    editorc.onChange = [this] { editorcChange(); };
    editorc.onSelectionChange = [this] { editorcSelectionChange(); };
    editorc.onKeyPress = [this](char32_t ch) { editorcKeyPress(ch); };
    fontnamec.onChange = [this] { fontnamecChange(); };
    Fontsizec.onChange = [this] { FontsizecChange(); };
    Edit15.onChange = [this] { Edit15Change(); };
    UpDown24.onClick = [this](UpDownButton b) { UpDown24Click(b); };
    SpeedButton11.onClick = [this] { SpeedButton11Click(); };
    SpeedButton12.onClick = [this] { SpeedButton12Click(); };
    SpeedButton13.onClick = [this] { SpeedButton13Click(); };
    ComboBox4.onChange = [this] { ComboBox4Change(); };
    LabeledEdit9.onChange = [this] { LabeledEdit9Change(); };
    LabeledEdit10.onChange = [this] { LabeledEdit10Change(); };
    LabeledEdit16.onChange = [this] { LabeledEdit16Change(); };
    LabeledEdit17.onChange = [this] { LabeledEdit17Change(); };
    LabeledEdit13.onChange = [this] { LabeledEdit13Change(); };
    UpDown33.onClick = [this](UpDownButton b) { UpDown33Click(b); };
    UpDown34.onClick = [this](UpDownButton b) { UpDown34Click(b); };
    UpDown29.onClick = [this](UpDownButton b) { UpDown29Click(b); };

    UpDown32.onClick = [this](UpDownButton b) { UpDown32Click(b); };
    CheckBox12.onChange = [this] { CheckBox12Click(); };
    CheckBox13.onChange = [this] { CheckBox13Click(); };
    Panel5.onClick = [this] { Panel5Click(); };
    SpeedButton16.onClick = [this] { SpeedButton16Click(); };
    TrackBar1.onChange = [this] { TrackBar1Change(); };
    LabeledEdit11.onChange = [this] { LabeledEdit11Change(); };
    LabeledEdit12.onChange = [this] { LabeledEdit12Change(); };
    LabeledEdit15.onChange = [this] { LabeledEdit15Change(); };
    LabeledEdit14.onChange = [this] { LabeledEdit14Change(); };
    UpDown31.onClick = [this](UpDownButton b) { UpDown31Click(b); };
    UpDown30.onClick = [this](UpDownButton b) { UpDown30Click(b); };
}

void CenterPage::fillCharsetList() {
    velund::fillCharsetList(ComboBox4);
}

void CenterPage::showSpacing() {
    LabeledEdit16.setText(formatDecimal(ctx_.design.centerCharGapMm));
    LabeledEdit17.setText(formatDecimal(ctx_.design.centerLineGapMm));
}

void CenterPage::showOutlineLine() {
    LabeledEdit13.setText(formatDecimal(ctx_.design.outlineLineMm));
}

void CenterPage::showMmPerPoint() {
    Edit15.setText(formatDecimal(ctx_.design.centerMmPerPt));
    UpDown23.setPosition(kDefaultFontSizePt);
}

void CenterPage::setStartupFont() {
    FormatChange arial;
    arial.fontName = "Arial";
    arial.sizePt = kDefaultFontSizePt;
    formatSelection(arial);
    editorcSelectionChange();
}

}  // namespace velund
