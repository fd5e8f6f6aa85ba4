// The main window's parameter-file commands: a new seal from the template,
// saving and opening designs.
#include <filesystem>

#include "paramfile/parameters.h"
#include "shell/main_window.h"

namespace velund {

ParameterTarget MainWindow::parameterTarget() {
    return {design, render, registry, rowsPage.fontControlsUpdating,
            [this] { afterParametersRead(); }};
}

// After a file: the current row and picture in their controls, the frame
// sample, the schematic and the outline controls, "Размер в мм".
void MainWindow::afterParametersRead() {
    rowParametersPage.changel();
    centerPage.showPicture();
    formPage.showramka();
    formPage.clearform();
    formPage.showform();
    formPage.checkinst();
    rowsPage.showFontSizeMm();
    if (design.outlineKind == TOutlineKind::Polyline) {
        // The segment spinner's range, as entering the polyline left it.
        const int n = design.segmentCount;
        formPage.spinedit2.setRange(n > 0 ? 1 : 0, n);
    } else {
        formPage.Edit6.setEnabled(true);
        formPage.Edit7.setEnabled(true);
        formPage.UpDown6.setEnabled(true);
        formPage.UpDown7.setEnabled(true);
    }
}

void MainWindow::setDesignFile(std::string path) {
    designFile_ = std::move(path);
    std::string caption = std::string("Velund ") + kVersion;
    if (!designFile_.empty())
        caption += " — " + std::filesystem::path(designFile_).filename().string();
    form.setCaption(caption);
    if (!designFile_.empty() && onDesignFile) onDesignFile(designFile_);
}

void MainWindow::SpeedButton41Click() {
    ParameterTarget target = parameterTarget();
    loadParameterFile(temp_.file(kTemplateFileName), target);
    setDesignFile("");
}

void MainWindow::N1Click() {
    const std::optional<std::string> chosen = env_.services.files.saveFile(kParameterFilter, true);
    if (!chosen) return;
    const std::string path = withParameterExtension(*chosen);
    saveParameterFile(path, parameterTarget());
    setDesignFile(path);
}

void MainWindow::N3Click() {
    const std::optional<std::string> chosen = env_.services.files.openFile(kParameterFilter);
    if (!chosen) return;
    openDesignFile(*chosen);
}

void MainWindow::openDesignFile(const std::string& file) {
    const std::string path = withParameterExtension(file);
    ParameterTarget target = parameterTarget();
    loadParameterFile(path, target);
    setDesignFile(path);
}

}  // namespace velund
