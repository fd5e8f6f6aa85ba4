// The look of the designer's windows: Qt's Fusion style and an 11-pixel
// sans-serif face (the metric twin of Arial), close to the small dialog font
// the window's layout is measured for. The program and the GUI tests (whose
// screenshots go into the user guide) use the same.
//
// The style is Fusion as it is, except that the menu bar's overflow button
// (shown only when the menus do not fit) loads its picture when it is first
// shown instead of when the menu bar is made.
#pragma once

#include <QApplication>

namespace velund::gui {

void applyDesignerStyle();

// The designer's font, as applyDesignerStyle sets it for the application.
QFont designerFont();

}  // namespace velund::gui
