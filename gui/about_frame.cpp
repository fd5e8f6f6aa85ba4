/*
 * Builds the about window from the model's AboutWindow: one centred ClickableLabel per model line,
 * each kept in step with its Label by a LabelBinding, and the window itself bound to the model's
 * form by a FormBinding. Clicks and closing both go through ModelInput::run to the model.
 */
#include "gui/about_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "gui/bindings/entry_box_binding.h"
#include "gui/bindings/form_binding.h"
#include "gui/translation.h"
#include "platform/system/version.h"
#include "shell/main_window.h"

namespace velund::gui {

namespace {

// A line of the window that runs a command when clicked.
class ClickableLabel : public QLabel {
  public:
    ClickableLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left-button release runs the command; a label given an empty function ignores
        // every click.
        if (onClick_ && event->button() == Qt::LeftButton) onClick_();
    }

  private:
    std::function<void()> onClick_;
};

}  // namespace

AboutFrame::AboutFrame(ModelInput& input, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      input_(input) {
    AboutWindow& about = input_.model().about;
    setFixedSize(AboutWindow::kClientWidth, AboutWindow::kClientHeight);
    struct Line {
        Label& label;
        std::function<void()> click;
        int top;
        int height;
    };
    // Each entry gives the model label, its command (empty for the telephone and hours lines), and
    // its top and height in pixels.
    const Line lines[] = {
        {about.title, [&about] { about.titleClick(); }, 8, 36},
        {about.author, [&about] { about.authorClick(); }, 50, 18},
        {about.telephone, {}, 74, 18},
        {about.hours1, {}, 92, 18},
        {about.hours2, {}, 110, 18},
        {about.email, [&about] { about.emailClick(); }, 138, 18},
        {about.web, [&about] { about.webClick(); }, 160, 18},
    };
    for (const Line& line : lines) {
        std::function<void()> click;
        // Wrapped so the command runs through ModelInput::run like every other user input.
        if (line.click) click = [this, run = line.click] { input_.run(run); };
        auto* label = new ClickableLabel(this, click);
        label->setGeometry(8, line.top, AboutWindow::kClientWidth - 16, line.height);
        label->setAlignment(Qt::AlignCenter);
        new LabelBinding(line.label, *label, input_);
        // Compares addresses, so the title is found by which model label it is, not by its text.
        if (&line.label == &about.title) {
            // The title line keeps its own text; the program's version is
            // its tooltip.
            label->setToolTip(uiText("Версия %1").arg(kVersion));
            QFont f = label->font();
            f.setPixelSize(26);
            f.setBold(true);
            f.setItalic(true);
            label->setFont(f);
            label->setStyleSheet("color: #d00000;");
        }
        if (&line.label == &about.email || &line.label == &about.web) {
            label->setCursor(Qt::PointingHandCursor);
            label->setStyleSheet("color: #0000c0; text-decoration: underline;");
        }
    }
    new FormBinding(about.form, *this, input_);
}

void AboutFrame::closeEvent(QCloseEvent* event) {
    // The model's hide() decides what happens to the window; accepting lets Qt close it too.
    input_.run([this] { input_.model().about.hide(); });
    event->accept();
}

}  // namespace velund::gui
