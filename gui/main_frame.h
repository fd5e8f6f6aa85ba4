// MainFrame: the main window (Form1) on the screen: the menu, the toolbar
// Panel6, the five tab pages of TabbedNotebook1, the status bar StatusBar1
// and the editors' pop-up menu PopupMenu1, all mirrors of the model.
//
// The client area below the menu is 504 × 408 pixels and fixed (no
// resizing, no maximize). The window previews the keyboard: a released Esc
// anywhere in it reaches FormKeyUp before the control with the focus sees
// it. Becoming active runs FormActivate (which hides "О программе"); its
// close button and "Выход" run FormClose.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <functional>

#include "gui/model_input.h"

namespace velund::gui {

class DesignerCommands;
class FormBinding;

class MainFrame : public QMainWindow {
  public:
    static constexpr int kStatusHeight = 20;

    MainFrame(ModelInput& input, DesignerCommands& commands);

    QTabWidget* pages() const { return pages_; }
    QMenu* editorMenu() const { return popup_; }
    // The page of the notebook with this index.
    QWidget* page(int index) const { return pages_->widget(index); }
    // The binding of the window to the model's Form1.
    FormBinding& formBinding() const { return *form_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void makeMenu(DesignerCommands& commands);
    void makePopupMenu();

    ModelInput& input_;
    QTabWidget* pages_ = nullptr;
    QMenu* popup_ = nullptr;
    FormBinding* form_ = nullptr;
};

}  // namespace velund::gui
