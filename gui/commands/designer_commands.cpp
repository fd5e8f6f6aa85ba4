/*
 * Carries out the window's save, print, clipboard and stamping commands against the MainWindow
 * model. wire() installs the handlers and must run before the buttons are used. Save, print and
 * clipboard return at once when rasterPage.checkm() is true, and otherwise read the raster and the
 * design. The last chosen opacity and the open stamping dialog are the state kept between calls.
 */
#include "gui/commands/designer_commands.h"

#include <algorithm>

#include "gui/commands/print_seal.h"
#include "gui/commands/seal_clipboard.h"
#include "model/render_pipeline.h"
#include "platform/draw/vector_page.h"
#include "platform/system/atomic_file.h"
#include "raster/picture_export.h"
#include "shell/seal_artwork.h"
#include "shell/seal_vectors.h"

namespace velund::gui {

DesignerCommands::DesignerCommands(MainWindow& model, PrinterChoice& printer)
    : model_(model), printer_(printer) {}

void DesignerCommands::wire() {
    model_.SpeedButton37.onClick = [this] { N2Click(); };
    model_.SpeedButton42.onClick = [this] { SpeedButton42Click(); };
    model_.onPrint = [this] { print(); };
    // onSavePicture gets N2Click's result, so its caller learns whether the picture was saved.
    model_.onSavePicture = [this] { return N2Click(); };
}

bool DesignerCommands::N2Click() {
    if (model_.rasterPage.checkm()) return false;
    FileDialogs& files = model_.services().files;
    const std::optional<std::string> path = files.saveFile(kPictureFilter, true);
    if (!path) return false;
    // The chosen filter entry counts only for a PNG, or for a name without a known extension.
    const PictureTarget target = pictureTargetOf(*path, files.chosenFilter());
    double opacity = 1;
    // The opacity prompt appears only for targets that inkOnly() accepts, and cancelling it
    // cancels the save. The answer is clamped and kept as the next prompt's default; for example,
    // 70 gives an opacity of 0.7.
    if (inkOnly(target.format)) {
        const std::optional<int> pct =
            files.askNumber(kOpacityPrompt, kMinOpacityPct, kMaxOpacityPct, opacityPct_);
        if (!pct) return false;
        opacityPct_ = std::clamp(*pct, kMinOpacityPct, kMaxOpacityPct);
        opacity = opacityPct_ / 100.0;
    }
    const double sizeMm = model_.design.sizeMm;
    // SVG and PDF are drawn from a recording of the seal, not from the rendered raster.
    if (target.format == PictureFormat::Svg || target.format == PictureFormat::Pdf) {
        // The seal as "Создать" lays it out at the raster's size, as ink.
        const RecordingSurface recording = recordSeal(model_);
        const InkRegion ink = inkRegionOf(VectorPage(recording, sizeMm, sizeMm));
        writeFileAtomically(target.path, encodeVectorSeal(ink, target.format, opacity));
    } else {
        // All other formats encode the rendered raster.
        exportPicture(model_.rasterPage.raster(), sizeMm, target, opacity);
    }
    // Reached only when nothing above threw and no prompt was cancelled.
    model_.pictureSaved();
    return true;
}

void DesignerCommands::print() {
    if (model_.rasterPage.checkm()) return;
    const TSealDesign& d = model_.design;
    // The sheet size and placement are kept in centimetres, and ×10 gives millimetres: a sheet 21
    // cm wide gives 210 mm.
    printer_.preparePaper(d.sheetWidthCm * 10, d.sheetHeightCm * 10);
    // A cancelled printer choice prints nothing.
    if (!printer_.choosePrinter()) return;
    printSeal(printer_.printer(), model_.rasterPage.raster(),
              {static_cast<double>(d.sizeMm), d.placeXCm * 10, d.placeYCm * 10});
}

void DesignerCommands::SpeedButton42Click() {
    if (model_.rasterPage.checkm()) return;
    const double sizeMm = model_.design.sizeMm;
    // The clipboard gets the ink-only PNG and its HTML form, and the status bar then names the
    // size.
    model_.services().clipboard.setData(sealClipboardItems(model_.rasterPage.raster(), sizeMm));
    model_.StatusBar1.setText(sealOnClipboardText(sizeMm));
}

void DesignerCommands::stampOntoDocument() {
    Services& services = model_.services();
    // Stamping needs only an outline, so it shows its own message instead of checking the raster.
    if (!outlineReady(model_.design)) {
        services.messages.show("Установите форму!");
        return;
    }
    const std::optional<std::string> path = services.files.openFile(
        "Документы PDF и сканы (*.pdf;*.png;*.jpg;*.jpeg)|*.pdf;*.png;*.jpg;*.jpeg");
    if (!path) return;
    // settings_ stays null unless setSettings was called.
    auto* dialog =
        new StampDialog(sealArtwork(model_), services.messages, services.files, settings_);
    // The dialog deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A document that fails to open leaves a dialog that was never shown, so it is deleted here
    // directly.
    if (!dialog->openDocument(*path)) {
        delete dialog;
        return;
    }
    // Keeps one stamping dialog at a time. Closing the previous one deletes it, and QPointer then
    // clears itself.
    if (stampDialog_) stampDialog_->close();
    stampDialog_ = dialog;
    // Application-modal, so the main window takes no input while the dialog is open.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

}  // namespace velund::gui
