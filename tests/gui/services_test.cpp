// The Qt side of the platform services and of the commands, checked
// without a window: filters in Qt's form, where a picture is saved and in
// which format, the paper of a sheet, the system clipboard.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "gui/services/file_filter.h"
#include "gui/services/print_dialog.h"
#include "gui/services/qt_clipboard.h"

namespace velund::gui {
namespace {

// Each "description|patterns" pair yields one entry. Semicolons between patterns become spaces in
// the name filter, and a bare description gets " (patterns)" appended. The suffix of a single
// pattern is its extension, e.g. "q80" from "*.q80".
TEST(FileFilter, EachPairBecomesANameFilterWithItsPatterns) {
    const auto q80 = parseFileFilter("Параметры Velund 0.8 (*.q80)|*.q80");
    ASSERT_EQ(q80.size(), 1u);
    EXPECT_EQ(q80[0].nameFilter, QString::fromUtf8("Параметры Velund 0.8 (*.q80)"));
    EXPECT_EQ(q80[0].suffix, "q80");

    const auto pictures = parseFileFilter(
        "Рисунки (*.bmp;*.png;*.jpg;*.jpeg)|*.bmp;*.png;*.jpg;*.jpeg|Bitmaps not packed "
        "(*.bmp)|*.bmp");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].nameFilter, QString::fromUtf8("Рисунки (*.bmp *.png *.jpg *.jpeg)"));
    EXPECT_EQ(pictures[1].nameFilter, "Bitmaps not packed (*.bmp)");

    // A trailing description with no patterns after it ("dangling") yields nothing, so these five
    // fields give two filters.
    const auto bare = parseFileFilter("Bitmap 16 bit|*.bmp|JPEG (*.jpg)|*.jpg|dangling");
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_EQ(bare[0].nameFilter, "Bitmap 16 bit (*.bmp)");
    EXPECT_EQ(bare[1].suffix, "jpg");
    EXPECT_TRUE(parseFileFilter("").empty());
    // A pattern with no extension, "*", gives an empty suffix.
    EXPECT_EQ(parseFileFilter("All|*")[0].suffix, "");
}

TEST(SheetPaper, AStandardSheetIsItsPageSizeOtherwiseACustomOne) {
    EXPECT_EQ(pageSizeOfSheet(210, 297).id(), QPageSize::A4);
    // A4 matches in either orientation, so 297 by 210 mm is still A4. Sizes that match no standard
    // become Custom and keep the given millimetres.
    EXPECT_EQ(pageSizeOfSheet(297, 210).id(), QPageSize::A4);
    const QPageSize custom = pageSizeOfSheet(100, 150);
    EXPECT_EQ(custom.id(), QPageSize::Custom);
    EXPECT_NEAR(custom.size(QPageSize::Millimeter).width(), 100, 0.01);
    EXPECT_NEAR(custom.size(QPageSize::Millimeter).height(), 150, 0.01);
    QPrinter printer;
    // A sheet wider than it is tall turns the printer's layout to landscape.
    setPaperToSheet(printer, 297, 210);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(SystemClipboard, HoldsEveryTypeOfOneCopy) {
    QtClipboard clipboard;
    // The PNG bytes hold an embedded zero, so the length 6 is given explicitly and the check
    // covers binary data.
    clipboard.setData({{"text/plain", "Печать"},
                       {"text/rtf", "{\\rtf1 x}"},
                       {"image/png", std::string("\x89PNG\0\1", 6)}});
    EXPECT_EQ(clipboard.data("text/plain"), "Печать");
    EXPECT_EQ(clipboard.data("text/rtf"), "{\\rtf1 x}");
    EXPECT_EQ(clipboard.data("image/png"), std::string("\x89PNG\0\1", 6));
    EXPECT_FALSE(clipboard.data("text/html").has_value());
    // A second setData replaces the whole content, so the rtf from the first call is gone.
    clipboard.setData({{"text/html", "<b>x</b>"}});
    EXPECT_FALSE(clipboard.data("text/rtf").has_value());
    EXPECT_EQ(clipboard.data("text/html"), "<b>x</b>");
}

}  // namespace
}  // namespace velund::gui
