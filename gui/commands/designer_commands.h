// The commands whose work belongs to the window: "Сохранить рисунок печати"
// (menu and SpeedButton37), "Распечатать" (SpeedButton38, the page's
// SpeedButton18, the model's onPrint) and "Вставить печать в документ MS
// Word" (SpeedButton42). Each needs a rendered raster ("Создайте печать!"
// otherwise) and runs as a piece of user input, so a failed file or printer
// is reported in a message box and changes nothing.
#pragma once

#include "gui/services/print_dialog.h"
#include "shell/main_window.h"

namespace velund::gui {

class DesignerCommands {
  public:
    DesignerCommands(MainWindow& model, PrinterChoice& printer);
    DesignerCommands(const DesignerCommands&) = delete;
    DesignerCommands& operator=(const DesignerCommands&) = delete;

    // Gives the model's buttons and print hook these commands.
    void wire();

    void N2Click();
    void print();
    void SpeedButton42Click();

  private:
    MainWindow& model_;
    PrinterChoice& printer_;
};

}  // namespace velund::gui
