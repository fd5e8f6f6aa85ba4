// GuiFixture: the designer as the user sees it, on Qt's event loop and
// timers, with scripted dialogs (file, colour, font: answers from queues),
// recorded message boxes and opened files, a clipboard in memory, and a
// printer that prints to a PDF file. The widgets are found by their object
// names, which are the controls' names.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "gui/designer.h"
#include "gui/main_frame.h"
#include "gui/services/print_dialog.h"
#include "gui/widgets/arrow_buttons.h"
#include "platform/system/temp_folder.h"
#include "tests/support/scripted_services.h"

namespace velund::gui::testing {

// Prints into a PDF file: the dialog's answer is `answer`.
struct PdfPrinterChoice final : PrinterChoice {
    PdfPrinterChoice() : printer_(QPrinter::HighResolution) {}
    bool choosePrinter() override {
        ++shown;
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(file.string()));
        return answer;
    }
    QPrinter& printer() override { return printer_; }
    void preparePaper(double widthMm, double heightMm) override {
        setPaperToSheet(printer_, widthMm, heightMm);
    }

    std::filesystem::path file;
    bool answer = true;
    int shown = 0;

  private:
    QPrinter printer_;
};

// A file dialog that also says which filter entry was chosen.
struct FilterFileDialogs final : velund::testing::ScriptedFileDialogs {
    int filter = -1;
    int chosenFilter() const override { return filter; }
};

struct GuiFixture : ::testing::Test {
    TempFolder folder;
    velund::testing::ScriptedServices scripted;
    FilterFileDialogs files;
    PdfPrinterChoice printer;
    std::unique_ptr<Designer> designer;

    GuiFixture();
    ~GuiFixture() override;

    // A new designer in place of the one there is, started with this first
    // argument ("rec", "demo"), the fixture's folder also its working folder;
    // not yet shown.
    void start(const std::string& firstArgument);
    // As start(""), the setup changed by `adjust` first (a design file,
    // settings).
    void startWith(const std::function<void(DesignerSetup&)>& adjust);

    MainWindow& model() { return designer->model(); }
    MainFrame& frame() { return designer->mainFrame(); }
    std::vector<std::string>& messages() { return scripted.messages.shown; }

    // The widget of a control (or any object of that name) in the designer's
    // windows; fails the test when there is none.
    template <class W>
    W* widget(const char* name) {
        W* w = frame().findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Shows the page of the notebook with this index, as a click on its tab.
    void showPage(int index);
    // Types `text` into a box (or a spin box's box) as the user does,
    // replacing what it shows, and ends with Return.
    void typeInto(const char* box, const QString& text);
    // Types characters into the focused widget `w` as key presses.
    static void typeKeys(QWidget* w, const QString& text);
    void click(const char* button);
    // A mouse event straight to a widget, at a widget position.
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier);
    // "Создать" at this size.
    void create(int size);
};

// The ink pixels' bounding box of a picture (x0, y0, x1, y1 inclusive), or
// nothing without ink.
struct InkBox {
    int x0, y0, x1, y1;
};
std::optional<InkBox> inkBoxOf(const QImage& image, int threshold = 128);

// The window's action of this object name (null when there is none).
QAction* action(QWidget& frame, const char* name);

}  // namespace velund::gui::testing
