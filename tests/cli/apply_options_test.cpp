/*
 * Tests for applyOptions, which takes parsed command-line options and applies them to a started
 * MainWindow, its design, texts and raster page. parse prepends an output option so each test
 * passes only the options under test. The CliWindow fixture builds the window as velund-render
 * does: a manual clock, seed 1 and '.' as decimal separator. It restores the global separator only
 * after the window is destroyed. The tests cover outlines, frames, underlines, texts, pictures and
 * raster size. They also check that unreadable files raise UsageError and leave the design
 * unchanged.
 */
#include "cli/apply_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/pixels/bmp.h"
#include "platform/system/temp_folder.h"
#include "platform/text/numbers.h"

namespace velund::cli {
namespace {

Options parse(std::vector<std::string> args) {
    // Prepending "-o out.png" makes every argument list a complete command line, since the tests
    // never name an output themselves.
    args.insert(args.begin(), {"-o", "out.png"});
    return parseOptions(args);
}

// A started window as velund-render makes it, and a private folder for the
// files a test writes.
struct CliWindow : ::testing::Test {
    // Declared first so it is initialised before the window sets the separator to '.', and
    // restored in the destructor.
    char savedSeparator = decimalSeparator();
    CliServices services;
    ManualClock clock;
    ClockTimers timers{clock};
    TempFolder folder;
    // Member order matters: services, timers and folder are built before this lambda runs, and the
    // window is created and started before d and texts bind to it.
    std::unique_ptr<MainWindow> window = [this] {
        WindowEnvironment env(services.services, timers);
        env.decimalSeparator = '.';
        env.seed = 1;
        auto w = std::make_unique<MainWindow>(env);
        w->FormCreate();
        return w;
    }();
    TSealDesign& d = window->design;
    TSealTexts& texts = window->texts;

    ~CliWindow() override {
        // The window is destroyed before the separator is restored, so nothing it owns outlives
        // the old setting.
        window.reset();
        setDecimalSeparator(savedSeparator);
    }
    void apply(std::vector<std::string> args) {
        applyOptions(parse(std::move(args)), *window, services);
    }
};

TEST_F(CliWindow, ShapesSetTheOutline) {
    apply({"--shape", "ellipse:20,12", "--area", "50"});
    EXPECT_EQ(d.outlineKind, TOutlineKind::Ellipse);
    EXPECT_EQ(d.radiusXMm, 20);
    EXPECT_EQ(d.radiusYMm, 12);
    EXPECT_EQ(d.sizeMm, 50);

    // polygon:6,18 gives six segments; the first (index 1) starts at the top corner (0, −18), and
    // the radius box Edit6 shows "18".
    apply({"--shape", "polygon:6,18"});
    EXPECT_EQ(d.outlineKind, TOutlineKind::Polygon);
    EXPECT_EQ(d.segmentCount, 6);
    // A typed radius builds the ring from the top corner, as in the window.
    EXPECT_NEAR(d.segments[1].x1, 0, 1e-9);
    EXPECT_NEAR(d.segments[1].y1, -18, 1e-9);
    EXPECT_EQ(window->registry.get<EntryBox>("Edit6").text(), "18");

    // rect:10,5 puts the first corner at (−10, −5).
    apply({"--shape", "rect:10,5"});
    EXPECT_EQ(d.outlineKind, TOutlineKind::Rectangle);
    EXPECT_EQ(d.segmentCount, 4);
    EXPECT_EQ(d.segments[1].x1, -10);
    EXPECT_EQ(d.segments[1].y1, -5);
}

TEST_F(CliWindow, PolylineIsClosedOnce) {
    // Three points give three segments, and the last one ends back at the first point.
    apply({"--shape", "polyline:-10,-5;10,-5;0,8"});
    EXPECT_EQ(d.outlineKind, TOutlineKind::Polyline);
    ASSERT_EQ(d.segmentCount, 3);
    EXPECT_EQ(d.segments[3].x2, -10);
    EXPECT_EQ(d.segments[3].y2, -5);
    // A list that already repeats its first point gets no extra closing segment.
    apply({"--shape", "polyline:-10,-5;10,-5;0,8;-10,-5"});
    EXPECT_EQ(d.segmentCount, 3);  // already closed: no extra segment
}

TEST_F(CliWindow, FrameAndColour) {
    apply({"--frame", "0.5,0.3,0.1", "--ink", "FF8000", "--per-side"});
    EXPECT_FALSE(d.frameOfPictures);
    EXPECT_EQ(d.frameLine1Mm, 0.5);
    EXPECT_EQ(d.frameGapMm, 0.3);
    EXPECT_EQ(d.frameLine2Mm, 0.1);
    // "FF8000" is read as RRGGBB and stored with red in the lowest byte, giving 0x0080FF.
    EXPECT_EQ(d.inkColor, 0x0080FFu);
    EXPECT_TRUE(d.pictureFrame.perSide);
    apply({"--frame-pictures", "12,2", "--no-uniform"});
    EXPECT_TRUE(d.frameOfPictures);
    EXPECT_EQ(d.pictureFrame.count, 12);
    EXPECT_EQ(d.pictureFrame.thicknessMm, 2);
    EXPECT_FALSE(d.pictureFrame.uniform);
    // A count and thickness with no path keeps the 50-pixel-wide built-in frame picture.
    EXPECT_EQ(d.framePicture.width(), 50);  // the built-in triangle stays
}

TEST_F(CliWindow, FramePictureFromAFileBecomesAnInkMask) {
    const auto path = folder.file("frame.bmp");
    Bitmap picture(3, 1, PixelFormat::Rgb32);
    // Ink is any pixel with a channel at or below 128: (200,128,200) and (10,250,250) are ink,
    // (129,129,129) is paper.
    picture.setPixel(0, 0, rgb(200, 128, 200));  // one channel at 128: ink
    picture.setPixel(1, 0, rgb(129, 129, 129));  // all above 128: paper
    picture.setPixel(2, 0, rgb(10, 250, 250));
    writeBmpFile(path, picture, BmpDepth::Bits24);
    apply({"--frame-pictures", "40,1.5," + path.string()});
    ASSERT_EQ(d.framePicture.width(), 3);
    EXPECT_TRUE(d.framePicture.isMono());
    EXPECT_EQ(d.framePicture.pixel(0, 0), kBlack);
    EXPECT_EQ(d.framePicture.pixel(1, 0), kWhite);
    EXPECT_EQ(d.framePicture.pixel(2, 0), kBlack);
}

// Each underline goes to its own row, through the row switcher and the
// row's boxes; the rows not named keep theirs.
TEST_F(CliWindow, UnderlinesOfPicturesGoToTheirRows) {
    const auto path = folder.file("underline.bmp");
    Bitmap picture(4, 2, PixelFormat::Rgb32);
    picture.setPixel(1, 1, kBlack);
    writeBmpFile(path, picture, BmpDepth::Bits24);
    // Each --underline-pictures gives row, count, thickness and an optional picture path.
    apply({"--upper", "A", "--upper", "B", "--underline-pictures", "2,24,1.8",
           "--underline-pictures", "3,12,0.5," + path.string()});
    // Rows not named keep no underline and the 50-pixel built-in picture.
    for (const int row : {1, 4, 50}) {
        EXPECT_FALSE(d.rows[row].underlineOfPictures) << row;
        EXPECT_EQ(d.rows[row].underline.thicknessMm, 0) << row;
        EXPECT_EQ(d.underlineBitmaps[row].width(), 50) << row;
    }
    EXPECT_TRUE(d.rows[2].underlineOfPictures);
    EXPECT_EQ(d.rows[2].underline.count, 24);
    EXPECT_DOUBLE_EQ(d.rows[2].underline.thicknessMm, 1.8);
    EXPECT_EQ(d.underlineBitmaps[2].width(), 50);  // the built-in triangle
    EXPECT_TRUE(d.rows[3].underlineOfPictures);
    EXPECT_EQ(d.rows[3].underline.count, 12);
    EXPECT_DOUBLE_EQ(d.rows[3].underline.thicknessMm, 0.5);
    ASSERT_EQ(d.underlineBitmaps[3].width(), 4);
    EXPECT_EQ(d.underlineBitmaps[3].pixel(1, 1), kBlack);
    EXPECT_EQ(d.underlineBitmaps[3].pixel(0, 0), kWhite);
}

TEST_F(CliWindow, UnreadableFilesAreUsageErrorsAndChangeNothingTheyLoad) {
    const Bitmap framePicture = d.framePicture;
    try {
        apply({"--frame-pictures", "40,1.5,/nonexistent/frame.bmp"});
        FAIL();
    } catch (const UsageError& e) {
        // rfind at position 0 checks that the message starts with the option name.
        EXPECT_EQ(std::string(e.what()).rfind("--frame-pictures: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(d.framePicture, framePicture);
    EXPECT_THROW(apply({"--upper", "A", "--rtf-lower", "/nonexistent/rows.rtf"}), UsageError);
    // Although --upper A comes before the failing RTF file, no upper rows are applied.
    EXPECT_TRUE(texts.upperRows.empty());
}

TEST_F(CliWindow, TextsBecomeDocumentLines) {
    apply({"--upper",
           "ОБЩЕСТВО",
           "--upper",
           "Row 2 ★",
           "--lower",
           "* МОСКВА *",
           "--font",
           "Times New Roman",
           "--font-size",
           "12",
           "--bold",
           "--center",
           "ИНН 7701",
           "--center-size",
           "9",
           "--mm-per-pt",
           "0.25",
           "--split-sides",
           "--no-auto-distribution",
           "--no-picture"});
    ASSERT_EQ(texts.upperRows.lineCount(), 2);
    EXPECT_EQ(texts.upperRows.plainTextUtf8(), "ОБЩЕСТВО\nRow 2 ★");
    EXPECT_EQ(texts.lowerRows.plainTextUtf8(), "* МОСКВА *");
    const CharFormat f = texts.upperRows.formatAt(0);
    EXPECT_EQ(f.fontName, "Times New Roman");
    EXPECT_EQ(f.sizePt, 12);
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.italic);
    EXPECT_EQ(f.color, 0u);
    EXPECT_EQ(texts.centerLines.plainTextUtf8(), "ИНН 7701");
    // The centre lines keep Arial; --font reaches the upper rows but not the centre lines.
    EXPECT_EQ(texts.centerLines.formatAt(0).fontName, "Arial");
    EXPECT_EQ(texts.centerLines.formatAt(0).sizePt, 9);
    EXPECT_EQ(d.edgeMmPerPt, 0.25);
    EXPECT_TRUE(d.splitBySides);
    EXPECT_FALSE(d.autoDistribution);
    // --no-picture hides every centre picture, slots 1 to kCenterPictureCount.
    for (int i = 1; i <= kCenterPictureCount; ++i)
        EXPECT_FALSE(d.pictures[i].inCenter);
}

TEST_F(CliWindow, RtfRowsKeepTheirFormatting) {
    const auto path = folder.file("rows.rtf");
    {
        std::ofstream out(path, std::ios::binary);
        // Bold is switched on between the two letters, so character 0 is plain and character 1
        // bold; charset 204 comes from the font table.
        out << "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}"
               "\\f0\\fs30 \\'c0\\b \\'c1\\par}";
    }
    apply({"--rtf-upper", path.string()});
    EXPECT_EQ(texts.upperRows.plainTextUtf8(), "АБ");
    EXPECT_FALSE(texts.upperRows.formatAt(0).bold);
    EXPECT_TRUE(texts.upperRows.formatAt(1).bold);
    EXPECT_EQ(texts.upperRows.formatAt(1).charset, 204);
}

}  // namespace
}  // namespace velund::cli

namespace velund::cli {
namespace {

TEST_F(CliWindow, PicturesReplaceTheEmblemInOrder) {
    const auto path = folder.file("picture.bmp");
    Bitmap picture(4, 2, PixelFormat::Rgb32);
    picture.setPixel(1, 1, rgb(20, 20, 20));
    writeBmpFile(path, picture, BmpDepth::Bits24);
    // The first --picture fills slot 1 with path, width %, height %, x and y offsets; the second,
    // with a path only, fills slot 2 at the default 90 %.
    apply({"--picture", path.string() + ",80,40,1.5,-2", "--picture", path.string()});
    const TCenterPicture& first = d.pictures[1];
    ASSERT_EQ(first.bitmap.width(), 4);
    EXPECT_EQ(first.bitmap.pixel(1, 1), kBlack);
    EXPECT_EQ(first.bitmap.pixel(0, 0), kWhite);
    EXPECT_EQ(first.widthPct, 80);
    EXPECT_EQ(first.heightPct, 40);
    EXPECT_EQ(first.offsetXMm, 1.5);
    EXPECT_EQ(first.offsetYMm, -2);
    EXPECT_TRUE(d.pictures[2].inCenter);
    EXPECT_EQ(d.pictures[2].widthPct, 90);
    EXPECT_FALSE(d.pictures[3].inCenter);
    // Slot 3 is not shown and still holds the 125-pixel-wide emblem.
    EXPECT_EQ(d.pictures[3].bitmap.width(), 125);  // still the emblem

    // --picture-size resizes and moves picture 1 without reloading its bitmap.
    apply({"--picture-size", "30,35,0,-3"});
    EXPECT_EQ(d.pictures[1].widthPct, 30);
    EXPECT_EQ(d.pictures[1].heightPct, 35);
    EXPECT_EQ(d.pictures[1].offsetYMm, -3);
    EXPECT_EQ(d.pictures[1].bitmap.width(), 4);  // the picture itself stays

    const TSealDesign before = d;
    EXPECT_THROW(apply({"--picture", "/nonexistent/logo.bmp"}), UsageError);
    // A failed --picture leaves the whole design equal to the saved copy.
    EXPECT_EQ(d, before);
}

}  // namespace
}  // namespace velund::cli

#include "paramfile/parameters.h"

namespace velund::cli {
namespace {

// Options not given leave the design as it is: a design made in the window
// (raster 1200 px, 500 lines, tolerance 5, ghosts on, picture 3 shown) is
// saved byte for byte as it was after a command line that only names an
// output.
TEST_F(CliWindow, OnlyTheOptionsGivenChangeTheDesign) {
    RasterPage& raster = window->rasterPage;
    raster.Edit13.setText("1200");
    raster.Edit17.setText("500");
    raster.Edit18.setText("5");
    raster.CheckBox17.setChecked(true);
    for (int i = 0; i < 2; ++i)
        window->centerPage.UpDown32.click(UpDownButton::Down);
    const int shown = window->centerPage.shownPicture();
    ASSERT_NE(shown, 1);
    // The saved parameter text is the reference that every option list below must reproduce byte
    // for byte.
    const std::string saved = writeParameters(window->parameterTarget());

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"-q"}, {"--seed", "3", "--rotate", "5"}, {"--smooth"}}) {
        apply(args);
        EXPECT_EQ(writeParameters(window->parameterTarget()), saved);
        EXPECT_EQ(raster.UpDown22.position(), 1200);
        EXPECT_EQ(raster.Edit17.text(), "500");
        EXPECT_EQ(raster.Edit18.text(), "5");
        EXPECT_TRUE(raster.CheckBox17.checked());
        EXPECT_EQ(window->centerPage.shownPicture(), shown);
    }
    apply({"--size", "900", "--lines", "20", "--tolerance", "7"});
    EXPECT_EQ(raster.UpDown22.position(), 900);
    EXPECT_EQ(raster.Edit17.text(), "20");
    EXPECT_EQ(raster.Edit18.text(), "7");
}

TEST_F(CliWindow, ResolutionSizesTheRasterOverTheDrawingArea) {
    RasterPage& raster = window->rasterPage;
    apply({"--dpi", "600"});
    // 40 mm × 600 / 25.4 = 944.9, rounded to 945.
    EXPECT_EQ(raster.UpDown22.position(), 945);  // 40 mm
    apply({"--dpi", "600", "--area", "50"});
    EXPECT_EQ(raster.UpDown22.position(), 1181);  // 50 mm × 600 / 25.4 = 1181.1
    try {
        // The 50 mm area from the previous call stays, so 50 × 2000 / 25.4 = 3937 pixels, above
        // 2800.
        apply({"--dpi", "2000"});
        FAIL();
    } catch (const UsageError& e) {
        EXPECT_STREQ(e.what(),
                     "--dpi 2000 over the 50 mm drawing area gives 3937 pixels; the raster takes "
                     "250 to 2800");
    }
    // The failed --dpi leaves the raster size from the call before it.
    EXPECT_EQ(raster.UpDown22.position(), 1181);
}

// Without --size the raster is the design's, and a fill point is held to it.
TEST_F(CliWindow, FillPointsAreHeldToTheDesignsRaster) {
    window->rasterPage.Edit13.setText("300");
    // With a 300-pixel raster, coordinates run 0 to 299, so x = 300 is refused while (299, 299) is
    // accepted.
    EXPECT_THROW(apply({"--fill", "300,0"}), UsageError);
    EXPECT_NO_THROW(apply({"--fill", "299,299"}));
    // --size 400 in the same command line widens the raster before the fill point is checked.
    EXPECT_NO_THROW(apply({"--size", "400", "--fill", "300,0"}));
}

}  // namespace
}  // namespace velund::cli
