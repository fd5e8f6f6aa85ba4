// Designer: the program's window as a whole: the main-window model on Qt's
// timers, the window's input path, the commands the window owns, and the
// three windows (main, "Просмотр", "О программе") that mirror the model.
//
// Start-up, in order: the model's start-up sequence (FormCreate), the
// preview window's and the About window's FormCreate, the widgets with their
// bindings, and show(), which shows the main window and runs FormShow.
// Closing the main window (its close button or "Выход") runs FormClose,
// which removes the temporary files; onClosed is then called (the program
// ends its event loop there).
#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/commands/designer_commands.h"
#include "gui/main_frame.h"
#include "gui/model_input.h"
#include "gui/qt_timers.h"
#include "gui/recorder_input.h"
#include "gui/services/print_dialog.h"
#include "platform/services/services.h"
#include "shell/main_window.h"

namespace velund::gui {

class PreviewFrame;
class AboutFrame;
class DesignerSettings;
class RecentFilesMenu;

struct DesignerSetup {
    DesignerSetup(Services services, PrinterChoice& printer)
        : services(services), printer(printer) {}

    Services services;
    PrinterChoice& printer;
    // Where "documentation.htm" and "rusgerb.bmp" are found: the data folder.
    std::filesystem::path folder = std::filesystem::current_path();
    char decimalSeparator = '.';
    std::optional<std::uint64_t> seed;
    std::optional<std::vector<std::string>> fontFamilies;
    // The first command-line argument: "rec" records a demonstration into
    // "demo" in the working folder, "demo" plays it back.
    std::string firstArgument;
    std::filesystem::path workingFolder = std::filesystem::current_path();
    // A design file to open once the window is shown ("velund FILE.q80").
    std::string designFile;
    // What is kept between runs: the recent files ("Недавние файлы" in
    // "Файл"); none without settings.
    DesignerSettings* settings = nullptr;
    // Called with the main window once it exists: dialogs become modal over it.
    std::function<void(QWidget*)> setDialogParent;
    // The program makes each tab page's widgets when the page is first shown;
    // the tests find every page's widgets by name from the start.
    PageBuilding pageBuilding = PageBuilding::AtOnce;
};

class Designer {
  public:
    explicit Designer(DesignerSetup setup);
    ~Designer();
    Designer(const Designer&) = delete;
    Designer& operator=(const Designer&) = delete;

    void show();

    MainWindow& model() { return *model_; }
    ModelInput& input() { return *input_; }
    DesignerCommands& commands() { return *commands_; }
    MainFrame& mainFrame() { return *frame_; }
    PreviewFrame& previewFrame() { return *preview_; }
    AboutFrame& aboutFrame() { return *about_; }
    // "Недавние файлы"; null without settings.
    RecentFilesMenu* recentFiles() { return recent_.get(); }

    std::function<void()> onClosed;

  private:
    Services services_;  // the model keeps a reference to it
    QtTimerFactory timers_;
    RecorderInput recorderInput_;
    std::unique_ptr<MainWindow> model_;
    std::unique_ptr<ModelInput> input_;
    std::unique_ptr<DesignerCommands> commands_;
    std::unique_ptr<MainFrame> frame_;
    std::unique_ptr<RecentFilesMenu> recent_;
    std::string designFile_;
    PreviewFrame* preview_ = nullptr;  // owned by frame_
    AboutFrame* about_ = nullptr;      // owned by frame_
    int formObserver_ = 0;
};

}  // namespace velund::gui
