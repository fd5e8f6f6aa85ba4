// "Создание и редактирование": the finishing tools on the left
// ("Редактирование печати"), the view with its zoom and scroll bars, the
// size and "Создать" in the middle (at the places the page gives them), the
// sheet placement on the right ("Распечатка", 121 pixels wide; the
// miniature and its cross are placed by the model's bounds).
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>

#include "gui/layout/page_layouts.h"

namespace velund::gui {

namespace {

void layoutTools(PageBuilder& b, QWidget* page) {
    QGroupBox* tools = b.group("Редактирование печати", {2, 2, 146, 324}, page);
    b.text("Направление", {6, 16}, tools);
    const char* grid[3][3] = {{"SpeedButton27", "SpeedButton26", "SpeedButton25"},
                              {"SpeedButton24", "SpeedButton23", "SpeedButton22"},
                              {"SpeedButton21", "SpeedButton20", "SpeedButton19"}};
    const IconKind icons[3][3] = {{IconKind::TopLeft, IconKind::Top, IconKind::TopRight},
                                  {IconKind::Left, IconKind::Centre, IconKind::Right},
                                  {IconKind::BottomLeft, IconKind::Bottom, IconKind::BottomRight}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            b.place(grid[row][col], {6 + col * 21, 32 + row * 21, 21, 21}, tools,
                    {icons[row][col]});
    b.place("SpeedButton28", {72, 32, 70, 21}, tools);
    b.place("SpeedButton29", {72, 53, 70, 21}, tools);
    b.place("SpeedButton31", {72, 74, 70, 21}, tools);
    b.boxWithUpDown("Edit17", "UpDown40", {6, 114, 44, 22}, tools);
    b.boxWithUpDown("Edit18", "UpDown41", {84, 114, 40, 22}, tools);
    b.text("На клик", {6, 144}, tools);
    b.place("ComboBox2", {52, 140, 88, 22}, tools);

    b.boxWithUpDown("Edit14", "UpDown39", {6, 182, 44, 22}, tools);
    b.place("SpeedButton30", {72, 181, 70, 23}, tools);
    b.place("CheckBox17", {6, 206, 130, 20}, tools);
    b.place("SpeedButton34", {6, 228, 66, 22}, tools);
    b.place("SpeedButton40", {74, 228, 66, 22}, tools);

    b.text("R:", {10, 254}, tools);
    b.place("TrackBar2", {6, 268, 22, 52}, tools);
    b.text("G:", {36, 254}, tools);
    b.place("TrackBar3", {32, 268, 22, 52}, tools);
    b.text("B:", {62, 254}, tools);
    b.place("TrackBar4", {58, 268, 22, 52}, tools);
    b.place("Shape3", {88, 256, 52, 28}, tools);
    b.text("Цвет", {88, 286}, tools);
    b.place("SpeedButton33", {88, 300, 52, 20}, tools);
}

void layoutSheet(PageBuilder& b, QWidget* page) {
    QGroupBox* sheet = b.group("Распечатка", {374, 2, 121, 324}, page);
    b.boxWithUpDown("LabeledEdit18", "UpDown35", {6, 32, 88, 22}, sheet);
    b.boxWithUpDown("LabeledEdit19", "UpDown36", {6, 72, 88, 22}, sheet);
    QWidget* miniature = b.place("Panel7", {12, 96, 97, 97}, sheet, {.raised = true});
    b.place("Shape1", {}, miniature);
    b.place("Shape2", {}, miniature);
    b.boxWithUpDown("LabeledEdit20", "UpDown37", {6, 216, 88, 22}, sheet);
    b.boxWithUpDown("LabeledEdit21", "UpDown38", {6, 256, 88, 22}, sheet);
    b.place("SpeedButton18", {6, 280, 108, 24}, sheet, {IconKind::Print});
    b.place("CheckBox16", {6, 304, 108, 18}, sheet);
}

// A shortcut on `page` that clicks `button` when it can be clicked.
void addButtonKey(QWidget* page, const char* name, const QKeySequence& keys, QWidget* button) {
    auto* key = new QAction(page);
    key->setObjectName(name);
    key->setShortcut(keys);
    page->addAction(key);
    auto* tool = qobject_cast<QAbstractButton*>(button);
    if (!tool) return;
    tool->setToolTip(tool->toolTip().isEmpty()
                         ? keys.toString(QKeySequence::NativeText)
                         : tool->toolTip() + " (" + keys.toString(QKeySequence::NativeText) + ")");
    QObject::connect(key, &QAction::triggered, tool, [tool] {
        if (tool->isVisible() && tool->isEnabled()) tool->click();
    });
}

}  // namespace

void layoutRasterPage(PageBuilder& b, QWidget* page) {
    layoutTools(b, page);
    // The view and the zoom button over its top-left corner.
    b.place("Image5", {152, 8, 201, 201}, page);
    b.place("SpeedButton17", {152, 8, 33, 33}, page, {.fontPixels = 40});
    b.place("ScrollBar1", {152, 210, 201, 16}, page);
    b.place("ScrollBar2", {354, 8, 16, 201}, page);
    b.place("SpeedButton15", {354, 209, 17, 17}, page);
    b.place("SpeedButton32", {152, 234, 44, 22}, page);
    b.boxWithUpDown("Edit13", "UpDown22", {200, 248, 105, 22}, page);
    QWidget* create = b.place("SpeedButton3", {200, 272, 121, 25}, page, {.bold = true});
    layoutSheet(b, page);
    // Keys of the page's two most used buttons, while the page is showing.
    QWidget* undo = page->findChild<QWidget*>("SpeedButton32");
    addButtonKey(page, "CreateKey", QKeySequence(Qt::Key_F5), create);
    addButtonKey(page, "UndoKey", QKeySequence::Undo, undo);
}

}  // namespace velund::gui
