// "Центр": the centre text in the upper half (font bar, editor, spacing),
// the centre pictures with their switcher in the lower half, and the
// outline line's thickness.
#include "center/center_page.h"
#include "gui/layout/page_layouts.h"

namespace velund::gui {

// Pixels within each parent: the text group spans y 2 to 172, and the pictures group starts two
// pixels lower at 174; both are 492 wide from x 4. Plain captions sit at y 16, above controls at y
// 32, a 16-pixel gap matching PageBuilder::kLabelHeight.
void layoutCenterPage(PageBuilder& b, QWidget* page) {
    QGroupBox* text = b.group(CenterPage::kTextGroupCaption, {4, 2, 492, 170}, page);
    b.text("Шрифт", {8, 16}, text);
    b.place("fontnamec", {8, 32, 122, 22}, text);
    b.text("Размер", {134, 16}, text);
    // boxWithUpDown puts 16-pixel arrows to the box's right, so this pair ends at x 182 and the
    // bold button begins four pixels later at 186.
    b.boxWithUpDown("Fontsizec", "UpDown23", {134, 32, 32, 22}, text);
    b.place("SpeedButton11", {186, 31, 24, 24}, text, {IconKind::Bold});
    b.place("SpeedButton12", {211, 31, 24, 24}, text, {IconKind::Italic});
    b.place("SpeedButton13", {236, 31, 24, 24}, text, {IconKind::FontDialog});
    b.text(CenterPage::kMmPerPointCaption, {264, 16}, text);
    b.boxWithUpDown("Edit15", "UpDown24", {264, 32, 42, 22}, text);
    b.text(CenterPage::kSizeMmCaption, {326, 16}, text);
    b.place("Edit16", {326, 32, 62, 22}, text);
    b.text(CenterPage::kCharsetCaption, {402, 16}, text);
    b.place("ComboBox4", {402, 32, 84, 22}, text);

    // The editor ends at x 264; the labelled boxes start ten pixels later, and their labels come
    // from place(), 16 pixels above each box.
    b.place("editorc", {8, 60, 256, 104}, text);
    b.boxWithUpDown("LabeledEdit9", "UpDown25", {274, 76, 50, 22}, text);
    b.boxWithUpDown("LabeledEdit10", "UpDown26", {384, 76, 50, 22}, text);
    b.boxWithUpDown("LabeledEdit16", "UpDown33", {274, 126, 50, 22}, text);
    b.boxWithUpDown("LabeledEdit17", "UpDown34", {384, 126, 50, 22}, text);

    QGroupBox* pictures = b.group("Рисунки в центре", {4, 174, 492, 152}, page);
    b.place("UpDown32", {8, 20, 18, 46}, pictures);
    b.place("CheckBox12", {32, 18, 150, 20}, pictures);
    b.place("Image4", {32, 44, 97, 97}, pictures);
    b.place("SpeedButton16", {136, 44, 86, 22}, pictures);
    // A raised Panel gets its rectangle before its binding, which may then set its own bounds.
    b.place("Panel5", {136, 70, 86, 22}, pictures, {.raised = true});
    b.place("brightnessLabel", {136, 98, 86, 14}, pictures);
    b.place("TrackBar1", {132, 114, 96, 24}, pictures);
    b.place("CheckBox13", {240, 18, 110, 20}, pictures);
    b.boxWithUpDown("LabeledEdit11", "UpDown27", {240, 58, 50, 22}, pictures);
    b.boxWithUpDown("LabeledEdit12", "UpDown28", {320, 58, 50, 22}, pictures);
    b.place("pictureOffsetLabel", {240, 86, 140, 14}, pictures);
    b.boxWithUpDown("LabeledEdit15", "UpDown31", {240, 118, 50, 22}, pictures);
    b.boxWithUpDown("LabeledEdit14", "UpDown30", {320, 118, 50, 22}, pictures);

    // Shares the row of the last offset pair, and its arrows end at x 470, inside the group's 492
    // width.
    b.boxWithUpDown("LabeledEdit13", "UpDown29", {404, 118, 50, 22}, pictures);
}

}  // namespace velund::gui
