/*
 * Gives the ranges of the numeric options in two ways. rangesOf reads the min, max and current
 * value of a window's controls. controlRanges returns the constants the pages declare, built once
 * on first use. The defaulted == lets the two sets be compared.
 */
#include "cli/option_ranges.h"

#include "shell/main_window.h"

namespace velund::cli {

namespace {

Range of(const UpDown& upDown) {
    // The current position is taken as "initial", which matches the starting value only for a
    // freshly made window.
    return {upDown.min(), upDown.max(), upDown.position()};
}

Range of(const SpinEdit& spin) {
    return {spin.min(), spin.max(), spin.value()};
}

}  // namespace

OptionRanges rangesOf(const MainWindow& w) {
    OptionRanges r;
    r.rasterPx = of(w.rasterPage.UpDown22);
    r.areaMm = of(w.formPage.SpinEdit1);
    r.polygonCorners = of(w.formPage.spinedit2);
    r.edgeFontPt = of(w.rowsPage.UpDown14);
    r.centerFontPt = of(w.centerPage.UpDown23);
    r.picturePct = of(w.centerPage.UpDown27);
    r.correctionLines = of(w.rasterPage.UpDown40);
    r.blurTolerancePx = of(w.rasterPage.UpDown41);
    r.rotationDeg = of(w.rasterPage.UpDown39);
    return r;
}

const OptionRanges& controlRanges() {
    static const OptionRanges ranges{
        .rasterPx = RasterPage::kSizeRange,
        .areaMm = FormPage::kAreaMmRange,
        .polygonCorners = FormPage::kCornersRange,
        .edgeFontPt = RowsPage::kFontSizeRange,
        .centerFontPt = CenterPage::kFontSizeRange,
        .picturePct = CenterPage::kPictureSizeRange,
        .correctionLines = RasterPage::kCorrectionLinesRange,
        .blurTolerancePx = RasterPage::kBlurToleranceRange,
        .rotationDeg = RasterPage::kAngleRange,
    };
    return ranges;
}

}  // namespace velund::cli
