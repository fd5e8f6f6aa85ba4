// PrinterChoice: the print dialog as the window's print command needs it:
// choosePrinter() asks, printer() is the printer (or PDF file) chosen.
// QtPrintDialog shows QPrintDialog over a high-resolution QPrinter whose
// paper starts as the sheet of the "Распечатка" group (preparePaper). The
// printer is made when first needed, not at start-up: finding the system's
// printers takes a noticeable share of the window's start.
#pragma once

#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <memory>

#include "platform/services/dialogs.h"

namespace velund::gui {

class PrinterChoice : public PrintDialog {
  public:
    virtual QPrinter& printer() = 0;
    // The paper the dialog offers first: the sheet's size in millimetres.
    virtual void preparePaper(double widthMm, double heightMm) = 0;
};

class QtPrintDialog final : public PrinterChoice {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    bool choosePrinter() override;
    QPrinter& printer() override;
    void preparePaper(double widthMm, double heightMm) override;

  private:
    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
};

// The page size of a sheet: the standard size it matches (A4 for 210 × 297
// mm, either way round), or a custom size in millimetres.
QPageSize pageSizeOfSheet(double widthMm, double heightMm);
// The printer's paper becomes the sheet: its size, and landscape when the
// sheet is wider than high.
void setPaperToSheet(QPrinter& printer, double widthMm, double heightMm);

}  // namespace velund::gui
