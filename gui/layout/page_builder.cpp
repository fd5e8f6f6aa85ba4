/*
 * Turns the model's named controls into Qt widgets on a page. PageBuilder holds the ModelInput,
 * through which it reaches the model's registry, and the menu given to rich-text editors. place()
 * looks up the control, creates the widget for the control's kind, and creates a binding with new
 * from the control, the widget and the input; the builder keeps no pointer to it. Geometry is set
 * after the switch, except for Panel and Shape, which get it before their binding. group() and
 * text() make captions that belong to no control, and keepBefore shifts such a caption clear of
 * the widget after it.
 */
#include "gui/layout/page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <stdexcept>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/panel.h"
#include "controls/ranged_int.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "gui/bindings/check_box_binding.h"
#include "gui/bindings/combo_box_binding.h"
#include "gui/bindings/entry_box_binding.h"
#include "gui/bindings/image_binding.h"
#include "gui/bindings/panel_binding.h"
#include "gui/bindings/ranged_int_binding.h"
#include "gui/bindings/rich_edit_binding.h"
#include "gui/bindings/speed_button_binding.h"
#include "gui/bindings/spin_edit_binding.h"
#include "gui/bindings/up_down_binding.h"
#include "gui/qt_conversions.h"
#include "gui/translation.h"
#include "shell/main_window.h"

namespace velund::gui {

PageBuilder::PageBuilder(ModelInput& input, QMenu* editorMenu)
    : input_(input), editorMenu_(editorMenu) {}

QGroupBox* PageBuilder::group(const char* caption, QRect rect, QWidget* parent) {
    auto* box = new QGroupBox(uiText(caption), parent);
    box->setGeometry(rect);
    return box;
}

QGroupBox* PageBuilder::captionedGroup(std::string_view name, QRect rect, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setGeometry(rect);
    // The box is made without a title; the LabelBinding on the registry's Label of that name
    // supplies its caption.
    new LabelBinding(input_.model().registry.get<Label>(name), *box, input_);
    return box;
}

QLabel* PageBuilder::text(const char* caption, QPoint at, QWidget* parent) {
    auto* label = new QLabel(uiText(caption), parent);
    // The label is sized to its text before being moved, so callers give only a position.
    label->adjustSize();
    label->move(at);
    return label;
}

// The width is the text's advance, not the label's geometry. Caption at x 144, 40 wide, next at
// 172: 184 exceeds 172, so it moves to 172 - 4 - 40 = 128. A caption ending at or before next->x()
// stays put.
void PageBuilder::keepBefore(QLabel* caption, const QWidget* next) {
    constexpr int kGap = 4;
    const int width = caption->fontMetrics().horizontalAdvance(caption->text());
    if (caption->x() + width <= next->x()) return;
    caption->move(next->x() - kGap - width, caption->y());
}

void PageBuilder::boxWithUpDown(std::string_view box, std::string_view upDown, QRect boxRect,
                                QWidget* parent) {
    place(box, boxRect, parent);
    // Box {166,68,58,22} gives arrows at {224,68,16,22}, starting exactly at the box's right edge.
    place(upDown, {boxRect.x() + boxRect.width(), boxRect.y(), 16, boxRect.height()}, parent);
}

QWidget* PageBuilder::place(std::string_view name, QRect rect, QWidget* parent,
                            PlaceOptions options) {
    MainWindow& model = input_.model();
    Control* control = model.registry.find(name);
    // An unplaceable name is a programming error: nothing is created before the throw.
    if (!control) throw std::logic_error("no control " + std::string(name) + " to place");
    QWidget* widget = nullptr;
    switch (control->kind()) {
        case ControlKind::EntryBox: {
            auto& box = static_cast<EntryBox&>(*control);
            auto* edit = new QLineEdit(parent);
            QLabel* label = nullptr;
            // The label exists only when the control has label text. It goes kLabelHeight above
            // the box, 60 pixels wider than it and 14 high; a box at y 68 gets its label at y 52.
            if (!box.label().empty()) {
                label = new QLabel(parent);
                label->setGeometry(rect.left(), rect.top() - kLabelHeight, rect.width() + 60,
                                   kLabelHeight - 2);
            }
            new EntryBoxBinding(box, *edit, label, input_);
            widget = edit;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            new LabelBinding(static_cast<Label&>(*control), *label, input_);
            widget = label;
            break;
        }
        case ControlKind::SpinEdit: {
            auto* spin = new SpinEditWidget(parent);
            new SpinEditBinding(static_cast<SpinEdit&>(*control), *spin, input_);
            widget = spin;
            break;
        }
        case ControlKind::UpDown: {
            auto* arrows = new ArrowButtons(parent);
            new UpDownBinding(static_cast<UpDown&>(*control), *arrows, input_);
            widget = arrows;
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(parent);
            new CheckBoxBinding(static_cast<CheckBox&>(*control), *check, input_);
            widget = check;
            break;
        }
        case ControlKind::SpeedButton: {
            auto* button = new QToolButton(parent);
            // flat maps to autoRaise: no edge until the mouse is over the button.
            button->setAutoRaise(options.flat);
            // A speed button never takes the focus: a focus frame on a kind
            // button would look like the kind chosen.
            button->setFocusPolicy(Qt::NoFocus);
            if (options.icon != IconKind::None) {
                button->setIcon(makeIcon(options.icon));
                // 20 by 20 matches the icons' 20-unit logical size.
                button->setIconSize(QSize(20, 20));
            }
            new SpeedButtonBinding(static_cast<SpeedButton&>(*control), *button, input_);
            widget = button;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            new ComboBoxBinding(static_cast<ComboBox&>(*control), *combo, input_);
            widget = combo;
            break;
        }
        case ControlKind::TrackBar: {
            // Vertical only when strictly taller than wide; a square rectangle gives a horizontal
            // slider.
            auto* slider =
                new QSlider(rect.height() > rect.width() ? Qt::Vertical : Qt::Horizontal, parent);
            new RangedIntBinding(static_cast<RangedInt&>(*control), *slider, input_);
            widget = slider;
            break;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new QScrollBar(rect.height() > rect.width() ? Qt::Vertical : Qt::Horizontal,
                                       parent);
            new RangedIntBinding(static_cast<RangedInt&>(*control), *bar, input_);
            widget = bar;
            break;
        }
        case ControlKind::Panel: {
            auto& panel = static_cast<Panel&>(*control);
            auto* colour = new ColorPanel(panel, options.raised, parent);
            colour->setGeometry(rect);  // before the binding: its own bounds win
            new PanelBinding(panel, *colour, input_);
            widget = colour;
            break;
        }
        case ControlKind::Shape: {
            auto& shape = static_cast<Shape&>(*control);
            auto* w = new ShapeWidget(shape, parent);
            w->setGeometry(rect);
            new ShapeBinding(shape, *w, input_);
            widget = w;
            break;
        }
        case ControlKind::Image: {
            auto* view = new BitmapView(static_cast<Image&>(*control), parent);
            new ImageBinding(static_cast<Image&>(*control), *view, input_);
            widget = view;
            break;
        }
        case ControlKind::RichEdit: {
            auto& editor = static_cast<RichEdit&>(*control);
            auto* view = new RichTextView(editor, parent);
            view->setPopupMenu(editorMenu_);
            // The binding is handed the model's clipboard service along with the editor and view.
            new RichEditBinding(editor, *view, model.services().clipboard, input_);
            widget = view;
            break;
        }
        // These kinds have no page widget, so asking to place one throws, as an unknown name does.
        case ControlKind::StatusBar:
        case ControlKind::Timer:
        case ControlKind::Notebook:
        case ControlKind::Form:
            throw std::logic_error("control " + std::string(name) + " is not placed on a page");
    }
    // Panel and Shape were sized before their bindings; sizing them again here would undo the
    // bounds those bindings applied.
    if (control->kind() != ControlKind::Panel && control->kind() != ControlKind::Shape)
        widget->setGeometry(rect);
    // Bold alone keeps the widget's family and size. fontPixels above 0 also switches to Arial at
    // that pixel size. In both cases bold is set to options.bold, so a fontPixels-only call turns
    // bold off.
    if (options.bold || options.fontPixels > 0) {
        QFont f = widget->font();
        f.setBold(options.bold);
        if (options.fontPixels > 0) {
            f.setFamilies({"Arial"});
            f.setPixelSize(options.fontPixels);
        }
        widget->setFont(f);
    }
    return widget;
}

}  // namespace velund::gui
