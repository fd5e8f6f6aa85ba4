/*
 * Builds the About window's form from its fixed client size and fills its label captions. setFrame
 * keeps that client area when the frame changes, show centres the form over the main window, and
 * the two link handlers pass a target to the system opener.
 */
#include "shell/about_window.h"

namespace velund {

AboutWindow::AboutWindow(SystemOpener& opener, std::string helpFile)
    : form("Form3", kCaption, outerBounds(kClientWidth, kClientHeight, FrameExtent{})),
      opener_(&opener),
      helpFile_(std::move(helpFile)) {
    author.setCaption("Конструктор оттисков печатей");
    telephone.setCaption("Круглые, овальные, прямоугольные,");
    hours1.setCaption("многоугольные печати и печати");
    hours2.setCaption("произвольной формы");
    email.setCaption("Написать письмо");
    web.setCaption("Руководство пользователя");
}

void AboutWindow::setFrame(FrameExtent frame) {
    const Bounds outer = outerBounds(kClientWidth, kClientHeight, frame);
    form.resize(outer.width, outer.height);
}

void AboutWindow::FormCreate(const std::string& version) {
    form.setVisible(false);
    title.setCaption("Velund " + version);
}

// Centres by halving the difference in sizes. For example, a main window 520 wide at left 100 and
// this form 260 wide give a left edge of 100 + 130 = 230.
void AboutWindow::show(const Bounds& main) {
    form.moveTo(main.left + (main.width - bounds().width) / 2,
                main.top + (main.height - bounds().height) / 2);
    form.setVisible(true);
}

void AboutWindow::emailClick() {
    opener_->open("mailto:");
}

void AboutWindow::webClick() {
    opener_->open(helpFile_);
}

}  // namespace velund
