// The pictures of the buttons that have no caption: the toolbar, the outline
// kinds, the style buttons and the nine correction directions. Drawn with
// QPainter, so the program carries no picture files.
#pragma once

#include <QIcon>

namespace velund::gui {

enum class IconKind {
    None,
    NewSeal,
    Open,
    Save,
    SavePicture,
    Print,
    Preview,
    Polyline,
    Polygon,
    Ellipse,
    Circle,
    Rectangle,
    Bold,
    Italic,
    FontDialog,
    // The correction directions: where the lines converge.
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

QIcon makeIcon(IconKind kind);

}  // namespace velund::gui
