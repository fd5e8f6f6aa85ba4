/*
 * A tab change becomes the control's setPageIndex. refresh() then shows whatever page the control
 * holds, so a refused change puts the tab back.
 */
#include "gui/bindings/notebook_binding.h"

#include <QSignalBlocker>

namespace velund::gui {

NotebookBinding::NotebookBinding(Notebook& notebook, QTabWidget& widget, ModelInput& input)
    : Binding(notebook, widget, input), notebook_(notebook), tabs_(widget) {
    QObject::connect(&tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        input_.run([&] { notebook_.setPageIndex(index); });
        refresh();
    });
    refresh();
}

void NotebookBinding::pull() {
    const QSignalBlocker block(&tabs_);
    if (tabs_.currentIndex() != notebook_.pageIndex()) tabs_.setCurrentIndex(notebook_.pageIndex());
}

}  // namespace velund::gui
