// The pictures of the buttons that have no caption: the toolbar, the outline
// kinds, the style buttons and the nine correction directions. Drawn with
// QPainter, so the program carries no picture files.
//
// The pictures are painted once, all together, on the first thread that asks
// for them: the designer has a start-up thread paint them (paintIconsAhead)
// while its main thread makes the window. An icon takes its picture when it
// is first drawn or measured (after the window is up, by when they are
// painted), and waits for it if it comes first. Painting into images needs
// no main thread; turning them into icons does.
#pragma once

#include <QIcon>
#include <QImage>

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

// The icon of a button (main thread only); empty for None.
QIcon makeIcon(IconKind kind);

// Paints every icon's picture now, on the calling thread (any thread), unless
// that was done before; returns once they are painted.
void paintIconsAhead();

// One icon's picture as painted for its icon: 40 pixels square at a device
// pixel ratio of 2, on transparent.
QImage paintIcon(IconKind kind);

}  // namespace velund::gui
