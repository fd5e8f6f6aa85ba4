// PreviewFrame: the window "Просмотр" (Form2): 140 × 140 pixels of client
// area filled by the image paintbox1, a fixed border with the system menu
// and the minimize button. It is shown, hidden and placed by the model
// (beside the main window, centred on its height); its own close button runs
// the model's FormClose, which releases the preview button and nothing else.
// It never takes the keyboard focus: shown without activation, it leaves the
// main window active, so its shortcuts (Ctrl+S) keep working.
#pragma once

#include <QWidget>

#include "gui/model_input.h"

namespace velund::gui {

class PreviewFrame : public QWidget {
  public:
    PreviewFrame(ModelInput& input, QWidget* owner);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ModelInput& input_;
};

}  // namespace velund::gui
