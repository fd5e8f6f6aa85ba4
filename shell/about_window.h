// AboutWindow: "О программе", a small window of the program's name, version
// and a few lines about it.
//
// It is created hidden; "О программе" shows it without blocking the main
// window, centred over it. A click on its title or its second line hides it,
// the main window becoming active hides it too. The last two lines are
// links: one starts a new e-mail message, the other opens the user guide,
// both through the system's handler; their outcome is not reported.
#pragma once

#include <string>

#include "controls/entry_box.h"
#include "controls/form.h"
#include "platform/services/opener.h"
#include "shell/window_bounds.h"

namespace velund {

class AboutWindow {
  public:
    static constexpr int kClientWidth = 248;
    static constexpr int kClientHeight = 188;
    static constexpr const char* kCaption = "О программе";

    AboutWindow(SystemOpener& opener, std::string helpFile);

    Form form;
    Label title{"Label1"};  // large, red, bold italic
    Label author{"Label2"};
    Label telephone{"Label3"};
    Label hours1{"Label4"};
    Label hours2{"Label5"};
    Label email{"Label6"};
    Label web{"Label7"};

    bool visible() const { return form.visible(); }
    const Bounds& bounds() const { return form.bounds(); }
    void setFrame(FrameExtent frame);

    // Hidden; the title line becomes "Velund " + version.
    void FormCreate(const std::string& version);
    // Shows the window centred over the main window.
    void show(const Bounds& mainWindow);
    void hide() { form.setVisible(false); }

    void titleClick() { hide(); }
    void authorClick() { hide(); }
    void emailClick();
    void webClick();

  private:
    SystemOpener* opener_;
    std::string helpFile_;
};

}  // namespace velund
