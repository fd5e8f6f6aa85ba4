// NotebookBinding: the Notebook TabbedNotebook1 as a QTabWidget whose pages
// the window's layout made, one per page of the control. Choosing a tab is
// the control's page change (its handler runs); the page shown is always the
// control's.
#pragma once

#include <QTabWidget>

#include "controls/notebook.h"
#include "gui/bindings/binding.h"

namespace velund::gui {

class NotebookBinding final : public Binding {
  public:
    NotebookBinding(Notebook& notebook, QTabWidget& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    Notebook& notebook_;
    QTabWidget& tabs_;
};

}  // namespace velund::gui
