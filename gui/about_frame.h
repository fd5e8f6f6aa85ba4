// AboutFrame: the window "О программе" (Form3), 248 × 188 pixels with only
// the system menu: the model's seven lines, the title large, red, bold and
// italic. A click on the title or the second line hides the window; the
// last two lines are links (hand pointer) to the model's e-mail and user
// guide commands. Shown, hidden and placed by the model.
#pragma once

#include <QWidget>

#include "gui/model_input.h"

namespace velund::gui {

class AboutFrame : public QWidget {
  public:
    AboutFrame(ModelInput& input, QWidget* owner);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ModelInput& input_;
};

}  // namespace velund::gui
