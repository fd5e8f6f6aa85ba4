// "Строки": the font bar on top, the upper and lower editors with their
// clear buttons, the charset list below.
#include "edgetext/rows_page.h"
#include "gui/layout/page_layouts.h"

namespace velund::gui {

void layoutRowsPage(PageBuilder& b, QWidget* page) {
    // Each caption sits 16 pixels above its field (y 4 over y 20) and shares the field's left
    // edge.
    b.text(RowsPage::kFontCaption, {6, 4}, page);
    b.place("FontName", {6, 20, 146, 22}, page);
    b.text(RowsPage::kSizeCaption, {158, 4}, page);
    b.boxWithUpDown("FontSize", "UpDown14", {158, 20, 34, 22}, page);
    // The style buttons are 24 wide at a pitch of 25 (214, 239, 264), leaving one pixel between
    // them; y 19 centres them on the 22-pixel boxes at y 20.
    b.place("BoldButton", {214, 19, 24, 24}, page, {IconKind::Bold});
    b.place("ItalicButton", {239, 19, 24, 24}, page, {IconKind::Italic});
    b.place("SpeedButton1", {264, 19, 24, 24}, page, {IconKind::FontDialog});
    b.text(RowsPage::kMmPerPointCaption, {296, 4}, page);
    b.boxWithUpDown("Edit11", "UpDown16", {296, 20, 54, 22}, page);
    b.text(RowsPage::kSizeMmCaption, {374, 4}, page);
    b.place("Edit12", {374, 20, 60, 22}, page);

    b.text(RowsPage::kUpperCaption, {6, 48}, page);
    b.place("Editor1", {6, 64, 420, 106}, page);
    // The clear buttons start at x 432, six pixels right of the editors' edge (6 + 420 = 426),
    // level with each editor's top.
    b.place("SpeedButton9", {432, 64, 62, 24}, page);
    b.text(RowsPage::kLowerCaption, {6, 176}, page);
    b.place("Editor2", {6, 192, 420, 106}, page);
    b.place("SpeedButton10", {432, 192, 62, 24}, page);

    b.text(RowsPage::kCharsetCaption, {6, 308}, page);
    // At y 304 the list sits below the lower editor, which ends at 192 + 106 = 298.
    b.place("ComboBox3", {72, 304, 160, 22}, page);
}

}  // namespace velund::gui
