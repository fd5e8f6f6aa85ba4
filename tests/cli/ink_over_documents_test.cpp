// The seal as users lay it over documents: velund-render's --opacity as
// each file kind holds it, and a PDF seal laid onto a page with text (qpdf
// --overlay) that leaves the text extractable and visible through the
// seal's paper.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/pdf_writer.h"
#include "platform/pixels/picture_file.h"
#include "platform/system/temp_folder.h"
#include "tests/support/documents.h"
#include "tests/support/readme_seal.h"

namespace velund {
namespace {

bool haveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The private folder's names hold no quote.
std::string quoted(const std::filesystem::path& p) {
    std::string q(1, '\'');
    q.append(p.string()).push_back('\'');
    return q;
}

bool render(const std::vector<std::string>& args) {
    std::string command = VELUND_RENDER;
    command += " -q";
    for (const std::string& a : args)
        command.append(" ").append(quoted(std::filesystem::path(a)));
    return std::system(command.c_str()) == 0;
}

// The alpha plane of a PNG file.
std::vector<std::uint8_t> pngAlpha(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> alpha;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        alpha.push_back(rgba[i]);
    return alpha;
}

struct OpacityCase {
    std::string name;
    std::vector<std::string> args;
};

class InkOpacity : public ::testing::TestWithParam<OpacityCase> {};

// The ink at 0.6: alpha 153 in a PNG (never more, paper 0), fill-opacity
// 0.6 in an SVG, an ExtGState with /ca 0.6 in a PDF.
TEST_P(InkOpacity, IsWrittenAsTheFileKindHoldsIt) {
    TempFolder folder;
    const auto out = folder.file(GetParam().name);
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--size", "400", "--opacity", "0.6", "-o", out.string()});
    ASSERT_TRUE(render(args));
    const std::string ext = out.extension().string();
    if (ext == ".png") {
        const std::vector<std::uint8_t> alpha = pngAlpha(out);
        ASSERT_EQ(alpha.size(), 400u * 400u);
        int most = 0;
        long long zero = 0, full = 0;
        for (std::uint8_t a : alpha) {
            most = std::max<int>(most, a);
            zero += a == 0;
            full += a == most;
        }
        EXPECT_NEAR(most, 153, 1);
        EXPECT_GT(zero, 0);        // the paper is left out
        EXPECT_GT(full, 400 * 4);  // the ink's inside is all at that alpha
    } else if (ext == ".svg") {
        const std::string svg = test::readAll(out);
        EXPECT_NE(svg.find("fill-opacity=\"0.6\""), std::string::npos);
        EXPECT_EQ(svg.find("<rect"), std::string::npos);
    } else {
        ASSERT_TRUE(haveTool("qpdf")) << "qpdf missing (scripts/install-deps installs it)";
        const auto plain = folder.file("plain.pdf");
        ASSERT_EQ(
            std::system(("qpdf --qdf --object-streams=disable " + quoted(out) + " " + quoted(plain))
                            .c_str()),
            0);
        const std::string pdf = test::readAll(plain);
        EXPECT_TRUE(
            std::regex_search(pdf, std::regex("/ExtGState\\s*<<\\s*/\\w+\\s*<<[^>]*/ca 0\\.6")))
            << pdf.substr(0, 800);
        EXPECT_NE(pdf.find(" gs"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, InkOpacity,
                         ::testing::Values(OpacityCase{"seal.png", {}},
                                           OpacityCase{"smooth.png", {"--smooth"}},
                                           OpacityCase{"seal.svg", {}},
                                           OpacityCase{"seal.pdf", {}}),
                         [](const ::testing::TestParamInfo<OpacityCase>& info) {
                             std::string n = info.param.name;
                             n[n.find('.')] = '_';
                             return n;
                         });

// A page of the seal's size with a line of text across its middle (a
// standard font, so nothing is embedded).
std::string textPage(double sidePt, const std::string& text) {
    std::string content =
        "BT /F1 8 Tf 4 " + std::to_string(sidePt / 2 - 4) + " Td (" + text + ") Tj ET\n";
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(sidePt) + " " +
            std::to_string(sidePt) + "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// How far colour c lies from the nearest mix of colours a and b.
double offMix(Color c, Color a, Color b) {
    const double ar = redOf(a), ag = greenOf(a), ab = blueOf(a);
    const double dr = redOf(b) - ar, dg = greenOf(b) - ag, db = blueOf(b) - ab;
    const double len2 = dr * dr + dg * dg + db * db;
    double t = len2 > 0
                   ? ((redOf(c) - ar) * dr + (greenOf(c) - ag) * dg + (blueOf(c) - ab) * db) / len2
                   : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::max({std::abs(redOf(c) - (ar + t * dr)), std::abs(greenOf(c) - (ag + t * dg)),
                     std::abs(blueOf(c) - (ab + t * db))});
}

TEST(SealOverPdf, LeavesTheTextBeneathReadableAndVisible) {
    for (const char* tool : {"qpdf", "pdftotext", "pdftoppm"})
        if (!haveTool(tool)) GTEST_SKIP() << tool << " missing (scripts/install-deps installs it)";
    TempFolder folder;
    const auto seal = folder.file("seal.pdf"), page = folder.file("page.pdf"),
               sealed = folder.file("sealed.pdf");
    std::vector<std::string> args = testing::readmeSealOptions();
    args.insert(args.end(), {"--size", "1000", "-o", seal.string()});
    ASSERT_TRUE(render(args));
    const std::string sealText = test::readAll(seal);
    std::smatch box;
    ASSERT_TRUE(std::regex_search(sealText, box, std::regex("/MediaBox \\[0 0 ([0-9.]+) ")));
    const std::string words = "Contract 1234";
    std::ofstream(page, std::ios::binary) << textPage(std::stod(box[1]), words);
    ASSERT_EQ(std::system(
                  ("qpdf " + quoted(page) + " --overlay " + quoted(seal) + " -- " + quoted(sealed))
                      .c_str()),
              0);

    const auto extracted = folder.file("text.txt");
    ASSERT_EQ(std::system(("pdftotext " + quoted(sealed) + " " + quoted(extracted)).c_str()), 0);
    EXPECT_NE(test::readAll(extracted).find(words), std::string::npos);

    // Rendered: every pixel of the sealed page is the page's own, the ink
    // or a mix of the two, never paper laid over the page; most of
    // the text's pixels are there unchanged.
    const auto alone = folder.file("alone"), over = folder.file("over");
    for (const auto& [pdf, png] : {std::pair{page, alone}, std::pair{sealed, over}})
        ASSERT_EQ(std::system(
                      ("pdftoppm -singlefile -png -scale-to 600 " + quoted(pdf) + " " + quoted(png))
                          .c_str()),
                  0);
    const Bitmap a = readPictureFile(alone.string() + ".png");
    const Bitmap b = readPictureFile(over.string() + ".png");
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    const Color ink = rgb(0x8A, 0x3A, 0x1F);  // the README seal's ink
    long long text = 0, textKept = 0, covered = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            covered += offMix(q, p, ink) > 24;
            if (redOf(p) < 128) {
                ++text;
                textKept += q == p;
            }
        }
    EXPECT_GT(text, 100);
    EXPECT_GE(textKept, text / 2);
    EXPECT_EQ(covered, 0);
}

}  // namespace
}  // namespace velund
