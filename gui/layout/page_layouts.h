// The five tab pages of the main window and its toolbar, laid out in pixels
// as the window shows them (client area 504 × 408: toolbar 32 pixels high,
// then the tabbed pages, then the status bar). Each function places the
// controls of one page on `page` through the builder; the pages' sources
// are rows_layout.cpp, row_parameters_layout.cpp, center_layout.cpp,
// form_layout.cpp, raster_layout.cpp and toolbar_layout.cpp.
#pragma once

#include <QWidget>

#include "gui/layout/page_builder.h"

namespace velund::gui {

void layoutRowsPage(PageBuilder& b, QWidget* page);
void layoutRowParametersPage(PageBuilder& b, QWidget* page);
void layoutCenterPage(PageBuilder& b, QWidget* page);
void layoutFormPage(PageBuilder& b, QWidget* page);
void layoutRasterPage(PageBuilder& b, QWidget* page);
// The toolbar Panel6 with its seven buttons; returns the panel.
QWidget* layoutToolbar(PageBuilder& b, QWidget* parent);

}  // namespace velund::gui
