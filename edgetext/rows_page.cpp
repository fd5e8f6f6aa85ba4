// RowsPage: the controls' design-time state, their registration and wiring,
// and the start-up steps of the page.
#include "edgetext/rows_page.h"

#include "edgetext/text_editing.h"
#include "platform/text/numbers.h"

namespace velund {

RowsPage::RowsPage(PageContext& ctx)
    : Editor1("Editor1", ctx.texts.upperRows),
      Editor2("Editor2", ctx.texts.lowerRows),
      ctx_(ctx),
      fontBar_(ctx, {FontName, FontSize, BoldButton, ItalicButton, ComboBox3, Edit11, Edit12},
               fontControlsUpdating, ctx.design.edgeMmPerPt, {.emptyBoxesIgnored = true}) {
    BoldButton.setHint("Жирный шрифт");
    ItalicButton.setHint("Курсив");
    SpeedButton1.setHint("Расширенный выбор шрифта");
    FontName.setText("Arial");
    Edit12.setReadOnly(true);
    registerControls();
    wireHandlers();
}

void RowsPage::registerControls() {
    ctx_.registry.addAll(Editor1, Editor2, SpeedButton9, SpeedButton10, FontName, FontSize,
                         UpDown14, BoldButton, ItalicButton, SpeedButton1, Edit11, UpDown16, Edit12,
                         ComboBox3);
}

void RowsPage::wireHandlers() {
    Editor1.onEnter = [this] { Editor1Enter(); };
    Editor2.onEnter = [this] { Editor2Enter(); };
    Editor1.onChange = [this] { Editor1Change(); };
    Editor2.onChange = [this] { Editor2Change(); };
    Editor1.onSelectionChange = [this] { Editor1SelectionChange(); };
    Editor1.onKeyPress = [this](char32_t ch) { Editor1KeyPress(ch); };
    Editor2.onKeyPress = [this](char32_t ch) { Editor2KeyPress(ch); };
    Editor2.onSelectionChange = [this] { Editor1SelectionChange(); };
    SpeedButton9.onClick = [this] { SpeedButton9Click(); };
    SpeedButton10.onClick = [this] { SpeedButton10Click(); };
    FontName.onChange = [this] { FontNameChange(); };
    FontSize.onChange = [this] { FontSizeChange(); };
    BoldButton.onClick = [this] { BoldButtonClick(); };
    ItalicButton.onClick = [this] { ItalicButtonClick(); };
    SpeedButton1.onClick = [this] { SpeedButton1Click(); };
    Edit11.onChange = [this] { Edit11Change(); };
    UpDown16.onClick = [this](UpDownButton b) { UpDown16Click(b); };
    ComboBox3.onChange = [this] { ComboBox3Change(); };
}

void RowsPage::fillCharsetList() {
    velund::fillCharsetList(ComboBox3);
}

void RowsPage::showMmPerPoint() {
    Edit11.setText(formatDecimal(ctx_.design.edgeMmPerPt));
    UpDown14.setPosition(kDefaultFontSizePt);
}

void RowsPage::setStartupFont(int editor) {
    ctx_.design.activeEditor = static_cast<std::uint8_t>(editor);
    FormatChange arial;
    arial.fontName = "Arial";
    arial.sizePt = kDefaultFontSizePt;
    selattr(arial);
    Editor1SelectionChange();
}

}  // namespace velund
