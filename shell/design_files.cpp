// The main window's parameter-file commands: a new seal from the template,
// saving and opening designs.
#include <filesystem>
#include <new>

#include "model/render_pipeline.h"
#include "paramfile/byte_codec.h"
#include "paramfile/parameters.h"
#include "shell/main_window.h"
#include "shell/user_messages.h"

namespace velund {

ParameterTarget MainWindow::parameterTarget() {
    return {
        design, render, registry, rowsPage.fontControlsUpdating, [this] { afterParametersRead(); },
        {}};
}

// After a file: the current row and picture in their controls, the frame
// sample, the schematic and the outline controls, "Размер в мм". checkinst
// gives the outline boxes their final state at once: enabled, and for a
// polyline the segment spinner's range as its clicks left it.
void MainWindow::afterParametersRead() {
    rowParametersPage.changel();
    centerPage.showPicture();
    formPage.showramka();
    formPage.redrawform();
    formPage.checkinst();
    rowsPage.showFontSizeMm();
}

void MainWindow::showPreviewAsStored() {
    const bool on = SpeedButton35.down() && outlineReady(design);
    if (!on && SpeedButton35.down()) SpeedButton35.setDown(false);
    render.previewOn = on;
    if (on == previewWindow.visible()) return;
    if (on) {
        previewWindow.show(form.bounds());
        preview(previewWindow.paintbox1, false);
    } else {
        previewWindow.hide();
    }
}

void MainWindow::setDesignFile(std::string path) {
    designFile_ = std::move(path);
    markDesignSaved();
    if (!designFile_.empty() && onDesignFile) onDesignFile(designFile_);
}

void MainWindow::markDesignSaved() {
    savedBytes_ = writeParameters(parameterTarget());
    editsSeen_ = designEdits_;
    changedShown_ = false;
    refreshCaption();
}

bool MainWindow::designChanged() {
    if (savedBytes_.empty()) return false;  // not started up yet
    return writeParameters(parameterTarget()) != savedBytes_;
}

bool MainWindow::rasterUnsaved() const {
    return render.rasterRendered && !(rasterPage.raster() == savedPicture_);
}

void MainWindow::pictureSaved() {
    savedPicture_ = rasterPage.raster();
}

std::string MainWindow::designName() const {
    if (designFile_.empty()) return "новая печать";
    return std::filesystem::path(designFile_).filename().string();
}

void MainWindow::refreshCaption() {
    // Before start-up has written its template there is nothing to compare.
    if (editsSeen_ != designEdits_ && !savedBytes_.empty()) {
        editsSeen_ = designEdits_;
        try {
            changedShown_ = designChanged();
        } catch (const std::exception&) {
            changedShown_ = true;  // a design that cannot be written is unsaved
        }
    }
    std::string caption = std::string("Velund ") + kVersion;
    if (!designFile_.empty() || changedShown_) caption += " — " + designName();
    if (changedShown_) caption += "*";
    form.setCaption(caption);
}

bool MainWindow::keepWork(bool raster) {
    if (designChanged()) {
        const SaveAnswer answer =
            env_.services.messages.askToSave("Сохранить изменения в «" + designName() + "»?");
        if (answer == SaveAnswer::Cancel) return false;
        if (answer == SaveAnswer::Save && !saveDesign(false)) return false;
    }
    if (raster && rasterUnsaved()) {
        const SaveAnswer answer = env_.services.messages.askToSave("Сохранить рисунок печати?");
        if (answer == SaveAnswer::Cancel) return false;
        if (answer == SaveAnswer::Save && !(onSavePicture && onSavePicture())) return false;
    }
    return true;
}

bool MainWindow::saveDesign(bool askName) {
    std::string path = designFile_;
    if (askName || path.empty()) {
        const std::optional<std::string> chosen =
            env_.services.files.saveFile(kParameterFilter, true);
        if (!chosen) return false;
        path = withParameterExtension(*chosen);
    }
    saveParameterFile(path, parameterTarget());
    setDesignFile(path);
    return true;
}

void MainWindow::SpeedButton41Click() {
    if (!keepWork(false)) return;
    ParameterTarget target = parameterTarget();
    loadParameterFile(temp_.file(kTemplateFileName), target);
    showPreviewAsStored();
    setDesignFile("");
}

void MainWindow::openAsNewDesign(const std::string& file) {
    if (!keepWork(false)) return;
    ParameterTarget blank = parameterTarget();
    loadParameterFile(temp_.file(kTemplateFileName), blank);
    setDesignFile("");  // a new seal: what it is compared with
    ParameterTarget sample = parameterTarget();
    loadParameterFile(file, sample);
    showPreviewAsStored();
    ++designEdits_;  // the title shows it unsaved
    refreshCaption();
}

void MainWindow::N1Click() {
    saveDesign(false);
}

void MainWindow::SaveAsClick() {
    saveDesign(true);
}

void MainWindow::N3Click() {
    if (!keepWork(false)) return;
    const std::optional<std::string> chosen = env_.services.files.openFile(kParameterFilter);
    if (!chosen) return;
    loadDesignFile(*chosen);
}

void MainWindow::openDesignFile(const std::string& file) {
    if (!keepWork(false)) return;
    loadDesignFile(file);
}

void MainWindow::loadDesignFile(const std::string& file) {
    // The name rule adds ".q80" to a name typed without it; a file the user
    // picked keeps its own name.
    std::error_code error;
    const std::string path =
        std::filesystem::is_regular_file(file, error) ? file : withParameterExtension(file);
    ParameterTarget target = parameterTarget();
    try {
        loadParameterFile(path, target);
    } catch (const IoError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        // What the reader refused before it changed anything: not a design.
        throw DesignFileError(path, e.what());
    }
    showPreviewAsStored();
    setDesignFile(path);
    if (!target.skipped.empty()) {
        std::string text = "Файл «";
        text += std::filesystem::path(path).filename().string();
        text += "» открыт. Эти поля сохранены с ошибкой и оставлены как были:";
        for (const SkippedBox& box : target.skipped) {
            text += '\n';
            text += refusedTextMessage(box.box, box.text, box.integer);
        }
        env_.services.messages.show(text);
    }
}

}  // namespace velund
