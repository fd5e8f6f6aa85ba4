// "Форма": "Макет формы" on the left (kind buttons, the 150-pixel schematic,
// the size and the boxes of the chosen kind), "Параметры рамки" and
// "Подрисунок" on the right. The frame's line and picture panels (Panel2,
// Panel1) are placed by the model's bounds within their group.
#include "center/sub_picture_group.h"
#include "gui/layout/page_layouts.h"
#include "outline/form_page.h"

namespace velund::gui {

// Pixels within each parent. The outline group spans x 4 to 250 and y 2 to 326. On the right, the
// frame group (y 2 to 198) and the sub-picture group (y 200 to 326) stack to the same bottom edge.
void layoutFormPage(PageBuilder& b, QWidget* page) {
    QGroupBox* outline = b.group(FormPage::kOutlineGroupCaption, {4, 2, 246, 324}, page);
    // Five kind buttons, 28 pixels square at 30-pixel steps, each with its own icon.
    b.place("SpeedButton4", {8, 18, 28, 28}, outline, {IconKind::Polyline});
    b.place("SpeedButton5", {38, 18, 28, 28}, outline, {IconKind::Polygon});
    b.place("SpeedButton6", {68, 18, 28, 28}, outline, {IconKind::Ellipse});
    b.place("SpeedButton7", {98, 18, 28, 28}, outline, {IconKind::Circle});
    b.place("SpeedButton8", {128, 18, 28, 28}, outline, {IconKind::Rectangle});
    b.place("sform", {8, 52, 150, 150}, outline);
    b.text(FormPage::kSizeCaption, {8, 212}, outline);
    b.place("SpinEdit1", {8, 228, 70, 22}, outline);

    // Label10 to Label13 and label3 each sit 16 pixels above their box, on rows 44 pixels apart:
    // 52, 96, 140, 184, 228.
    b.place("Label10", {166, 52, 76, 14}, outline);
    b.boxWithUpDown("Edit6", "UpDown6", {166, 68, 58, 22}, outline);
    b.place("Label11", {166, 96, 76, 14}, outline);
    b.boxWithUpDown("Edit7", "UpDown7", {166, 112, 58, 22}, outline);
    b.place("Label12", {166, 140, 76, 14}, outline);
    b.boxWithUpDown("Edit8", "UpDown8", {166, 156, 58, 22}, outline);
    b.place("Label13", {166, 184, 76, 14}, outline);
    b.boxWithUpDown("Edit9", "UpDown9", {166, 200, 58, 22}, outline);
    b.place("label3", {166, 228, 76, 14}, outline);
    b.place("spinedit2", {166, 244, 74, 22}, outline);

    QGroupBox* frame = b.group(FormPage::kFrameGroupCaption, {254, 2, 242, 196}, page);
    b.place("CheckBox1", {8, 18, 130, 20}, frame);
    // The colour caption is placed first and then passed to keepBefore with Panel3. If its text
    // would reach x 172, it is moved left to end 4 pixels before Panel3.
    QLabel* colour = b.text(FormPage::kColorCaption, {144, 21}, frame);
    PageBuilder::keepBefore(colour, b.place("Panel3", {172, 16, 62, 22}, frame, {.raised = true}));
    // Panel2 and Panel1 are parents for the boxes below, whose coordinates are relative to the
    // panel. As Panels, their rectangle is set before the binding, so the binding's bounds
    // override these.
    QWidget* lines = b.place("Panel2", {8, 40, 185, 130}, frame);
    // The three line boxes sit 42 pixels apart (y 16, 58, 100), and the sample image is at x 100,
    // beside them.
    b.boxWithUpDown("Edit1", "UpDown1", {0, 16, 56, 22}, lines);
    b.boxWithUpDown("Edit2", "UpDown2", {0, 58, 56, 22}, lines);
    b.boxWithUpDown("Edit3", "UpDown3", {0, 100, 56, 22}, lines);
    b.text(FormPage::kSampleCaption, {100, 0}, lines);
    b.place("Image2", {100, 16, 81, 31}, lines);
    QWidget* pictures = b.place("Panel1", {8, 176, 185, 130}, frame);
    b.boxWithUpDown("Edit4", "UpDown4", {0, 16, 56, 22}, pictures);
    b.boxWithUpDown("Edit5", "UpDown5", {0, 58, 56, 22}, pictures);
    b.text(FormPage::kSampleCaption, {100, 0}, pictures);
    b.place("Imageramka", {100, 16, 81, 31}, pictures);
    b.place("SpeedButton2", {100, 52, 81, 22}, pictures);
    // Both check boxes share the row at y 172 in the frame group.
    b.place("CheckBox2", {8, 172, 104, 20}, frame);
    b.place("CheckBox7", {112, 172, 126, 20}, frame);

    QGroupBox* sub = b.group(SubPictureGroup::kGroupCaption, {254, 200, 242, 126}, page);
    b.place("CheckBox15", {8, 18, 200, 20}, sub);
    b.place("Image6", {8, 42, 49, 49}, sub);
    b.place("SpeedButton43", {4, 96, 58, 22}, sub);
    b.text(SubPictureGroup::kSizeXCaption, {66, 46}, sub);
    b.place("TrackBar5", {80, 42, 84, 24}, sub);
    b.text(SubPictureGroup::kSizeYCaption, {66, 74}, sub);
    b.place("TrackBar6", {80, 70, 84, 24}, sub);
    // These boxes and their arrows end at x 234, inside the group's 242 width.
    b.boxWithUpDown("LabeledEdit22", "UpDown42", {172, 56, 46, 22}, sub);
    b.boxWithUpDown("LabeledEdit23", "UpDown43", {172, 98, 46, 22}, sub);
}

}  // namespace velund::gui
