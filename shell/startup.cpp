// The start-up sequence of the main window (FormCreate): every default set in
// its order, most of them by writing a control whose handler stores the value.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "center/startup_picture.h"
#include "model/builtin_pictures.h"
#include "outline/geometry.h"
#include "paramfile/parameters.h"
#include "platform/system/atomic_file.h"
#include "platform/system/io_error.h"
#include "platform/text/numbers.h"
#include "platform/type/font_matcher.h"
#include "shell/main_window.h"
#include "shell/user_messages.h"

namespace velund {

void MainWindow::FormCreate() {
    TSealDesign& d = design;
    // The record's initialisers are the start-up values; they are written
    // here in the window's order, most of them through a control.
    const TSealDesign start;
    FormPage& f = formPage;
    RasterPage& r = rasterPage;

    // 1. The charset lists of the edge rows and of the centre.
    rowsPage.fillCharsetList();
    centerPage.fillCharsetList();
    // 2. The version text, which the About window shows.
    vers.setCaption(kVersion);
    // 3. A circle before any box is written, so the outline handlers act on it.
    d.outlineKind = start.outlineKind;
    // 4. No snapshots, no file read yet, automatic correction off, the random
    //    generator seeded, correction mode blur.
    d.parametersLoaded = start.parametersLoaded;
    d.autoCorrection = start.autoCorrection;
    if (env_.seed)
        random.seed(*env_.seed);
    else
        random.seedFromClock();
    r.SpeedButton28.setDown(start.blurMode);
    d.blurMode = start.blurMode;
    // 5. The sheet boxes.
    r.startUp();
    // 6. Centre spacing, the outline line, the current picture.
    d.centerCharGapMm = start.centerCharGapMm;
    d.centerLineGapMm = start.centerLineGapMm;
    centerPage.showSpacing();
    d.outlineLineMm = start.outlineLineMm;
    d.currentPicture = start.currentPicture;
    // 7, 8. The default centre picture ("rusgerb.bmp" in the current folder, or
    //    the built-in emblem) as a one-bit copy in every centre picture.
    Bitmap centerPicture = startupCenterPicture(env_.currentFolder / kStartupPictureFile);
    centerPicture.setFormat(PixelFormat::Mono1);
    for (TCenterPicture& p : d.pictures) {
        p = TCenterPicture{};
        p.bitmap = centerPicture;
    }
    d.pictures[1].inCenter = true;
    // 9. The outline-line box; the shown picture with its colour swatch.
    centerPage.showOutlineLine();
    centerPage.showPicture();
    // 10. Centre character sizes; the raster's format and side.
    d.centerCharWidthPct = start.centerCharWidthPct;
    d.centerCharHeightPct = start.centerCharHeightPct;
    d.centerMmPerPt = start.centerMmPerPt;
    //     The page's image starts as that blank bitmap; it is replaced only
    //     when the page's differs, so start-up fills the raster at most once.
    const int side = r.UpDown22.position();
    if (r.Image3.isBlank(side, side, PixelFormat::Rgb16))
        r.Image3.invalidate();
    else
        r.Image3.setBitmap(Bitmap(side, side, PixelFormat::Rgb16));
    // 11, 12. The rows with their underline pictures; row 1's top margin.
    const Bitmap underline = builtinUnderlinePicture();
    for (int row = 1; row <= kRowCount; ++row) {
        d.rows[row] = TLineParams{};
        d.underlineBitmaps[row] = underline;
    }
    d.currentRow = start.currentRow;
    d.rows[1].topMarginMm = kFirstRowTopMarginMm;
    rowParametersPage.loadFirstRow();
    // 13, 15. The picture frame.
    d.pictureFrame = start.pictureFrame;
    f.UpDown5.setPosition(start.pictureFrame.count);
    render.previewOn = false;
    // 16. The font lists.
    const std::vector<std::string> families =
        env_.fontFamilies ? *env_.fontFamilies : installedFontFamilies();
    rowsPage.getfonts(families);
    centerPage.getfonts(families);
    // 17. Millimetres per point; both font sizes 15.
    d.edgeMmPerPt = start.edgeMmPerPt;
    rowsPage.showMmPerPoint();
    centerPage.showMmPerPoint();
    // 18. "Arial" 15 on the lower, centre and upper editors, in this order,
    //     so that the upper editor ends active.
    rowsPage.setStartupFont(2);
    centerPage.setStartupFont();
    rowsPage.setStartupFont(1);
    // 19. The main window in the middle of the screen.
    form.moveTo(env_.screen.width / 2 - form.bounds().width / 2,
                env_.screen.height / 2 - form.bounds().height / 2);
    // 20. The character interval; automatic distribution and minimal margin
    //     from their check boxes.
    d.charIntervalMm = start.charIntervalMm;
    rowParametersPage.takeLayoutSettings();
    // 22. The frame colour.
    d.frameColor = start.frameColor;
    f.showFrameColor();
    // 23. The drawing area before any millimetre becomes a pixel.
    d.sizeMm = f.SpinEdit1.value();
    // 24. Frame and outline values.
    d.frameCountCopy = start.frameCountCopy;
    d.frameLine1Mm = start.frameLine1Mm;
    d.frameGapMm = start.frameGapMm;
    d.frameLine2Mm = start.frameLine2Mm;
    d.frameThicknessMmCopy = start.frameThicknessMmCopy;
    d.radiusMm = start.radiusMm;
    // 25. The boxes of the outline and the frame; their handlers store the
    //     radii and draw the frame sample.
    f.Edit6.setText(formatDecimal(d.radiusMm));
    f.Edit7.setText(formatDecimal(d.radiusMm));
    f.Edit4.setText(formatDecimal(start.pictureFrame.thicknessMm));
    f.Edit5.setText(std::to_string(start.pictureFrame.count));
    f.UpDown5.setPosition(start.pictureFrame.count);
    f.Edit1.setText(formatDecimal(start.frameLine1Mm));
    f.Edit2.setText(formatDecimal(start.frameLine2Mm));
    f.Edit3.setText(formatDecimal(start.frameGapMm));
    // 26. The outline is a fixed circle.
    d.outlineSet = start.outlineSet;
    d.cornerCount = f.spinedit2.value();
    d.outlineKind = start.outlineKind;
    d.editorRadiusPx = mmtop(d, 150, d.radiusMm);
    // 27. The schematic, a preview request, the status bar, the sheet.
    f.clearform();
    f.showform();
    showr();
    StatusBar1.setText("");
    f.sform.setCursor(CursorShape::Arrow);
    r.showcr();
    // 28. The new-seal template. A template that cannot be written is
    //     reported and the program goes on; only "Создать новую печать"
    //     misses it. It lives in the private folder, which goes with the
    //     program, so it is not flushed to the disk. A host without that
    //     command (the command line) keeps none. Its bytes are those the
    //     design is compared with to tell a change: written out once made.
    if (!env_.newSealTemplate) return;
    markDesignSaved();
    try {
        writeFileAtomically(temp_.file(kTemplateFileName),
                            std::span(reinterpret_cast<const std::uint8_t*>(savedBytes_.data()),
                                      savedBytes_.size()),
                            Durability::Unflushed);
    } catch (const IoError& e) {
        env_.services.messages.show(describeForUser(e));
    }
}

}  // namespace velund
