// The commands the window owns: the picture saved through the save dialog,
// the seal printed to a PDF at its true size and place, the seal on the
// clipboard for a word processor.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>

#include "gui/qt_conversions.h"
#include "raster/picture_export.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// The ink box of the raster in millimetres from its top-left corner, the
// raster spanning sizeMm.
QRectF inkMm(const Bitmap& raster, double sizeMm) {
    const auto box = inkBoxOf(toQImage(raster));
    EXPECT_TRUE(box.has_value());
    const double mmPerPx = sizeMm / raster.width();
    return QRectF(box->x0 * mmPerPx, box->y0 * mmPerPx, (box->x1 + 1 - box->x0) * mmPerPx,
                  (box->y1 + 1 - box->y0) * mmPerPx);
}

TEST_F(GuiFixture, SavingThePictureAsPngRecordsItsTrueSize) {
    create(1000);
    const std::string path = (folder.path() / "seal.png").string();
    files.answers.push_back(path);
    action(frame(), "N2")->trigger();
    ASSERT_TRUE(messages().empty()) << messages()[0];
    EXPECT_EQ(files.filters.back(), kPictureFilter);
    ASSERT_TRUE(files.askedOverwrite.back());

    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "png");
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), QSize(1000, 1000));
    // 1000 pixels over the 40 mm drawing area: 25000 per metre, 40 mm wide.
    EXPECT_EQ(saved.dotsPerMeterX(), 25000);
    EXPECT_EQ(saved.dotsPerMeterY(), 25000);
    EXPECT_FALSE(saved.hasAlphaChannel());
    EXPECT_EQ(saved.pixel(0, 0), qRgb(253, 253, 253));
}

TEST_F(GuiFixture, SavingSvgAndPdfWritesTheInkAtTrueSize) {
    create(1000);
    const auto svgPath = folder.path() / "seal.svg";
    files.answers.push_back(svgPath.string());
    files.numbers.push_back(60);
    action(frame(), "N2")->trigger();
    files.answers.push_back((folder.path() / "seal").string());  // the chosen entry's extension
    files.filter = static_cast<int>(PictureFormat::Pdf);
    click("SpeedButton37");  // the opacity asked again, its last value kept
    ASSERT_TRUE(messages().empty()) << messages()[0];
    ASSERT_EQ(files.prompts.size(), 2u);
    EXPECT_EQ(files.prompts[0], kOpacityPrompt);

    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string svg = read(svgPath);
    // The 40 mm drawing area, ink only, at 60 %.
    EXPECT_NE(svg.find("width=\"40mm\" height=\"40mm\""), std::string::npos);
    EXPECT_NE(svg.find("fill-opacity=\"0.6\""), std::string::npos);
    EXPECT_EQ(svg.find("<rect"), std::string::npos);
    EXPECT_EQ(svg.find("#FDFDFD"), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);
    const std::string pdf = read(folder.path() / "seal.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("/MediaBox [0 0 113.3858 113.3858]"), std::string::npos);
    EXPECT_NE(pdf.find("/ca 0.6"), std::string::npos);
}

TEST_F(GuiFixture, SavingInkOnlyLeavesThePaperTransparent) {
    create(250);
    files.answers.push_back((folder.path() / "ink").string());  // no extension typed
    files.filter = static_cast<int>(PictureFormat::PngInkOnly);
    click("SpeedButton37");
    ASSERT_TRUE(messages().empty()) << messages()[0];
    const QImage saved(QString::fromStdString((folder.path() / "ink.png").string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(saved.hasAlphaChannel());
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);              // background outside the outline
    EXPECT_EQ(qAlpha(saved.pixel(125, 125 - 118)), 255);  // the frame's ring at the top
    EXPECT_EQ(saved.dotsPerMeterX(), 6250);
}

TEST_F(GuiFixture, SavingAsBmpWritesSixteenBitsAndAsJpegItsResolution) {
    create(250);
    files.answers.push_back((folder.path() / "seal.bmp").string());
    files.answers.push_back((folder.path() / "seal.jpg").string());
    click("SpeedButton37");
    click("SpeedButton37");
    ASSERT_TRUE(messages().empty()) << messages()[0];
    std::ifstream bmp(folder.path() / "seal.bmp", std::ios::binary);
    char header[30] = {};
    bmp.read(header, sizeof header);
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 16);  // bits per pixel
    const QImage jpeg(QString::fromStdString((folder.path() / "seal.jpg").string()));
    ASSERT_EQ(jpeg.size(), QSize(250, 250));
    EXPECT_NEAR(jpeg.dotsPerMeterX(), 6250, 20);  // JFIF keeps dots per inch
}

TEST_F(GuiFixture, SavingIntoAFolderThatCannotBeWrittenSaysWhyAndKeepsNothing) {
    create(250);
    const std::filesystem::path target = folder.path() / "no-such-folder" / "seal.png";
    files.answers.push_back(target.string());
    click("SpeedButton37");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("seal.png"), std::string::npos) << messages()[0];
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(GuiFixture, CommandsWithoutASealAskForOne) {
    click("SpeedButton37");
    click("SpeedButton38");
    click("SpeedButton42");
    ASSERT_EQ(messages().size(), 3u);
    for (const std::string& m : messages())
        EXPECT_EQ(m, "Создайте печать!");
    EXPECT_EQ(printer.shown, 0);
    EXPECT_TRUE(files.filters.empty());
}

TEST_F(GuiFixture, WordButtonPutsTheSealOnTheClipboardAtItsTrueSize) {
    create(400);
    click("SpeedButton42");
    ASSERT_TRUE(messages().empty()) << messages()[0];
    const std::string png = scripted.clipboard.content["image/png"];
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                     static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(picture.size(), QSize(400, 400));
    EXPECT_EQ(picture.dotsPerMeterX(), 10000);  // 400 pixels over 40 mm
    const std::string html = scripted.clipboard.content["text/html"];
    EXPECT_NE(html.find("width:40.00mm;height:40.00mm"), std::string::npos) << html.substr(0, 80);
    EXPECT_NE(html.find("data:image/png;base64,"), std::string::npos);
    EXPECT_EQ(widget<QLabel>("StatusBar1")->text().toStdString(),
              "Печать 40 × 40 мм в буфере обмена: вставьте её в документ");
}

// pdftoppm (poppler-utils) renders the printed page at 300 dots per inch.
QImage renderPdf(const std::filesystem::path& pdf, const std::filesystem::path& out) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    EXPECT_FALSE(tool.isEmpty()) << "pdftoppm (poppler-utils) is needed";
    QProcess run;
    run.start(tool, {"-r", "300", "-gray", "-singlefile", QString::fromStdString(pdf.string()),
                     QString::fromStdString(out.string())});
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QImage(QString::fromStdString(out.string()) + ".pgm");
}

TEST_F(GuiFixture, PrintingToPdfPlacesTheSealAtItsTrueSizeWhereTheSheetSays) {
    create(1000);
    showPage(MainWindow::Raster);
    typeInto("LabeledEdit20", "7");   // centre 70 mm from the left edge
    typeInto("LabeledEdit21", "12");  // and 120 mm from the top
    click("SpeedButton18");
    ASSERT_TRUE(messages().empty()) << messages()[0];
    ASSERT_EQ(printer.shown, 1);
    ASSERT_TRUE(std::filesystem::exists(printer.file));
    std::ifstream pdf(printer.file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(pdf)), {});
    EXPECT_EQ(bytes.find("/DCTDecode"), std::string::npos);  // no JPEG of the raster

    const QImage page = renderPdf(printer.file, folder.path() / "page");
    ASSERT_FALSE(page.isNull());
    const double pxPerMm = 300 / 25.4;
    EXPECT_NEAR(page.width() / pxPerMm, 210, 0.2);  // A4, as the sheet says
    EXPECT_NEAR(page.height() / pxPerMm, 297, 0.2);

    const QRectF expected = inkMm(model().rasterPage.raster(), 40).translated(70 - 20, 120 - 20);
    const auto box = inkBoxOf(page);
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->x0 / pxPerMm, expected.left(), 0.2);
    EXPECT_NEAR((box->x1 + 1) / pxPerMm, expected.right(), 0.2);
    EXPECT_NEAR(box->y0 / pxPerMm, expected.top(), 0.2);
    EXPECT_NEAR((box->y1 + 1) / pxPerMm, expected.bottom(), 0.2);
}

TEST_F(GuiFixture, CancellingThePrintDialogPrintsNothing) {
    create(250);
    printer.answer = false;
    action(frame(), "PrintItem")->trigger();
    EXPECT_EQ(printer.shown, 1);
    EXPECT_FALSE(std::filesystem::exists(printer.file));
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace velund::gui::testing
