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

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <functional>

#include "gui/model_input.h"

namespace velund::gui {

class DesignerCommands;
class FormBinding;
class LongWork;

// One command of a menu: the action's object name, its text with the access
// key, its shortcut and what it runs (as a piece of user input).
struct MenuCommand {
    const char* name;
    const char* text;
    QKeySequence keys;
    std::function<void()> command;
};

// When the widgets of the tab pages are made: all with the window, or each
// page's the first time it is shown (the window then comes up sooner; a page
// shows the same either way).
enum class PageBuilding { AtOnce, WhenShown };

class MainFrame : public QMainWindow {
  public:
    static constexpr int kStatusHeight = 20;

    MainFrame(ModelInput& input, DesignerCommands& commands,
              PageBuilding pageBuilding = PageBuilding::AtOnce);
    ~MainFrame() override;

    QTabWidget* pages() const { return pages_; }
    QMenu* editorMenu() const { return popup_; }
    // The "Файл" menu, for commands that other parts of the window add.
    QMenu* fileMenu() const { return fileMenu_; }
    // Adds a command at the end of `menu`.
    QAction* addCommand(QMenu* menu, const MenuCommand& item);
    // The page of the notebook with this index. With PageBuilding::WhenShown
    // a page not yet shown has no widgets.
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
    QMenu* fileMenu_ = nullptr;
    QAction* help_ = nullptr;
    LongWork* longWork_ = nullptr;
    int timer3Observer_ = 0;  // "Документация", F1 while no recorder runs
    FormBinding* form_ = nullptr;
};

}  // namespace velund::gui
