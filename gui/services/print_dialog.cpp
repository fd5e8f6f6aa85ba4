/*
 * Matches a sheet's size in millimetres to a printer page size and orientation, and runs the Qt
 * print dialog over the printer. preparePaper and choosePrinter both go through printer(), so the
 * QPrinter exists before either of them touches it.
 */
#include "gui/services/print_dialog.h"

#include <QPrintDialog>
#include <algorithm>

#include "gui/translation.h"

namespace velund::gui {

QPageSize pageSizeOfSheet(double widthMm, double heightMm) {
    // Width and height are sorted so the lookup does not depend on orientation: 297 × 210 becomes
    // 210 × 297, which is A4 portrait.
    const QSizeF portrait(std::min(widthMm, heightMm), std::max(widthMm, heightMm));
    const QPageSize::PageSizeId id =
        QPageSize::id(portrait, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom) {
        const QSizeF standard = QPageSize::size(id, QPageSize::Millimeter);
        // FuzzyMatch may return a nearby standard size. It is accepted only within half a
        // millimetre on each side; otherwise a custom size keeps the exact sheet.
        if (std::abs(standard.width() - portrait.width()) < 0.5 &&
            std::abs(standard.height() - portrait.height()) < 0.5)
            return QPageSize(id);
    }
    return QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

void setPaperToSheet(QPrinter& printer, double widthMm, double heightMm) {
    printer.setPageSize(pageSizeOfSheet(widthMm, heightMm));
    // The page size is always portrait, so only the orientation shows that a sheet is wider than
    // high.
    printer.setPageOrientation(widthMm > heightMm ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPrinter& QtPrintDialog::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPrintDialog::preparePaper(double widthMm, double heightMm) {
    setPaperToSheet(printer(), widthMm, heightMm);
}

bool QtPrintDialog::choosePrinter() {
    QPrintDialog dialog(&printer(), parent_);
    dialog.setWindowTitle(uiText("Печать"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace velund::gui
