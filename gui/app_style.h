// The look of the designer's windows: Qt's Fusion style and an 11-pixel
// sans-serif face (the metric twin of Arial), close to the small dialog font
// the window's layout is measured for. The program and the GUI tests (whose
// screenshots go into the user guide) use the same.
#pragma once

#include <QApplication>

namespace velund::gui {

void applyDesignerStyle();

}  // namespace velund::gui
