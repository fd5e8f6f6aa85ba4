// PageBuilder: makes the window's widgets for its controls and places them.
//
// place("Edit6", {x, y, w, h}, parent) finds the control of that name in the
// model's registry and makes the widget of its kind with its binding:
//   EntryBox -> QLineEdit (its label, if any, 16 pixels above it), Label ->
//   QLabel, SpinEdit -> box with arrows, UpDown -> ArrowButtons, CheckBox
//   -> QCheckBox, SpeedButton -> flat QToolButton, ComboBox -> QComboBox,
//   TrackBar -> QSlider, ScrollBar -> QScrollBar (both vertical when the
//   rectangle is taller than wide), Panel -> ColorPanel, Shape ->
//   ShapeWidget, Image -> BitmapView, RichEdit -> RichTextView.
// The widget's object name is the control's name. Texts that belong to no
// control (group captions, labels of plain boxes) are made with group() and
// text(). Positions are pixels within the parent, as the page's layout gives
// them.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRect>
#include <QWidget>
#include <string_view>

#include "gui/icons.h"
#include "gui/model_input.h"

namespace velund::gui {

struct PlaceOptions {
    IconKind icon = IconKind::None;
    bool raised = false;  // a Panel drawn with a raised edge
    bool flat = false;    // a SpeedButton without its edge until the mouse is over it
    bool bold = false;    // the caption in bold ("Создать")
    int fontPixels = 0;   // the caption's own size ("+" of the zoom button)
};

class PageBuilder {
  public:
    static constexpr int kLabelHeight = 16;  // a box's label sits this far above it

    PageBuilder(ModelInput& input, QMenu* editorMenu);

    QWidget* place(std::string_view name, QRect rect, QWidget* parent, PlaceOptions options = {});
    // A box and the up-down that steps it, 16 pixels wide and as tall as the
    // box, right beside it.
    void boxWithUpDown(std::string_view box, std::string_view upDown, QRect boxRect,
                       QWidget* parent);
    QGroupBox* group(const char* caption, QRect rect, QWidget* parent);
    // A group box whose caption is the Label control of that name.
    QGroupBox* captionedGroup(std::string_view name, QRect rect, QWidget* parent);
    QLabel* text(const char* caption, QPoint at, QWidget* parent);
    // A caption placed left of `next` on its line: when its text (in a
    // longer language) would run under `next`, it is moved left to end a
    // few pixels before it; otherwise it stays where it is.
    static void keepBefore(QLabel* caption, const QWidget* next);

    ModelInput& input() { return input_; }

  private:
    ModelInput& input_;
    QMenu* editorMenu_;
};

}  // namespace velund::gui
