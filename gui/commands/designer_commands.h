// The commands whose work belongs to the window: "Сохранить рисунок печати"
// (menu and SpeedButton37), "Распечатать" (SpeedButton38, the page's
// SpeedButton18, the model's onPrint) and "Вставить печать в документ MS
// Word" (SpeedButton42). Each needs a rendered raster ("Создайте печать!"
// otherwise) and runs as a piece of user input, so a failed file or printer
// is reported in a message box and changes nothing.
//
// "Поставить печать на документ…" asks for a PDF or a scanned page and opens
// the stamping dialog (gui/stamp/stamp_dialog.h) with the seal as designed;
// it needs an outline, not a rendered raster.
#pragma once

#include <QPointer>

#include "gui/services/print_dialog.h"
#include "gui/stamp/stamp_dialog.h"
#include "shell/main_window.h"

namespace velund::gui {

class DesignerSettings;

class DesignerCommands {
  public:
    DesignerCommands(MainWindow& model, PrinterChoice& printer);
    DesignerCommands(const DesignerCommands&) = delete;
    DesignerCommands& operator=(const DesignerCommands&) = delete;

    // Gives the model's buttons and print hook these commands.
    void wire();

    // True when the picture was saved.
    bool N2Click();
    void print();
    void SpeedButton42Click();
    void stampOntoDocument();
    // Where the stamping dialog keeps the last placement (none: forgotten).
    void setSettings(DesignerSettings* settings) { settings_ = settings; }
    // The stamping dialog last opened, while it is open.
    StampDialog* stampDialog() const { return stampDialog_; }

  private:
    MainWindow& model_;
    PrinterChoice& printer_;
    QPointer<StampDialog> stampDialog_;
    DesignerSettings* settings_ = nullptr;
    int opacityPct_ = 100;  // the ink-only pictures' opacity, as last chosen
};

}  // namespace velund::gui
