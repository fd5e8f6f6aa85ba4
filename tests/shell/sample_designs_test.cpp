// The sample designs as shipped: every one the index names loads, draws at
// 1000 pixels with all its ink inside the outline and its frame, and looks
// unlike every other; the index itself is read strictly.
#include "shell/sample_designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../support/scripted_services.h"
#include "platform/pixels/png_writer.h"
#include "shell/main_window.h"

namespace velund {
namespace {

// VELUND_TEST_DATA is <repo>/tests/data.
const std::filesystem::path kSamples =
    std::filesystem::path(VELUND_TEST_DATA).parent_path().parent_path() / "data" / "samples";

constexpr int kSide = 1000;

// How far (mm) the centre of pixel (px, py) lies outside the design's
// outline; 0 or less inside.
double outsideBy(const TSealDesign& d, int px, int py) {
    const double mmPerPx = static_cast<double>(d.sizeMm) / kSide;
    const double x = (px + 0.5) * mmPerPx - d.sizeMm / 2.0;
    const double y = (py + 0.5) * mmPerPx - d.sizeMm / 2.0;
    if (d.outlineKind == TOutlineKind::Circle) return std::hypot(x, y) - d.radiusMm;
    if (d.outlineKind == TOutlineKind::Ellipse) {
        // Along the ray from the centre: where it meets the ellipse.
        const double r = std::hypot(x, y);
        if (r == 0) return -1;
        const double c = x / r, s = y / r;
        const double edge = 1 / std::sqrt(c * c / (d.radiusXMm * d.radiusXMm) +
                                          s * s / (d.radiusYMm * d.radiusYMm));
        return r - edge;
    }
    // A ring of segments: inside by crossings, the distance to the nearest.
    bool inside = false;
    double nearest = 1e9;
    for (int i = 1; i <= d.segmentCount; ++i) {
        const TOutlineSegment& s = d.segments[static_cast<std::size_t>(i)];
        if ((s.y1 > y) != (s.y2 > y) && x < s.x1 + (y - s.y1) * (s.x2 - s.x1) / (s.y2 - s.y1))
            inside = !inside;
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
        const double t =
            len2 == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / len2, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy)));
    }
    return inside ? -nearest : nearest;
}

// Ink, not the paper: the render lays the seal on 0xFDFDFD and erases to
// white inside it.
bool isInk(Color c) {
    return redOf(c) + greenOf(c) + blueOf(c) < 3 * 128;
}

// The farthest any ink pixel lies outside the outline, in mm.
double farthestInkOutside(const TSealDesign& d, const Bitmap& b) {
    double worst = -1e9;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (isInk(b.pixel(x, y))) worst = std::max(worst, outsideBy(d, x, y));
    return worst;
}

// An edge pixel's centre may lie up to its diagonal past the outline where
// the frame's outer line is rounded onto the pixel grid.
double tolerance(const TSealDesign& d) {
    return 1.5 * d.sizeMm / kSide;
}

struct Drawn {
    std::string name;
    TSealDesign design;
    Bitmap picture;
};

class SampleDesigns : public ::testing::Test {
  protected:
    testing::ScriptedServices services;
};

TEST_F(SampleDesigns, EveryFileIsListedAndEveryListedFileExists) {
    const std::vector<SampleDesign> samples = readSampleIndex(kSamples);
    ASSERT_FALSE(samples.empty());
    std::set<std::string> listed;
    for (const SampleDesign& s : samples) {
        EXPECT_TRUE(std::filesystem::is_regular_file(s.file)) << s.file;
        EXPECT_FALSE(s.description.empty()) << s.name;
        listed.insert(s.name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() == ".q80") {
            EXPECT_TRUE(listed.count(entry.path().stem().string())) << entry.path();
        }
    }
}

TEST_F(SampleDesigns, EachDrawsInsideItsOutlineAndUnlikeTheOthers) {
    std::vector<Drawn> drawn;
    for (const SampleDesign& s : readSampleIndex(kSamples)) {
        SCOPED_TRACE(s.name);
        DesignFileView view(services.services, s.file);
        Bitmap picture = view.render(kSide);
        const TSealDesign& d = view.window().design;
        EXPECT_GT(std::count_if(picture.pixels().begin(), picture.pixels().end(),
                                [](Color c) { return isInk(c); }),
                  kSide * 10)
            << "hardly any ink";
        EXPECT_LE(farthestInkOutside(d, picture), tolerance(d)) << "ink outside the outline";
        drawn.push_back({s.name, d, std::move(picture)});
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_FALSE(drawn[i].picture == drawn[j].picture)
                << drawn[i].name << " and " << drawn[j].name << " draw the same seal";
            EXPECT_FALSE(drawn[i].design == drawn[j].design)
                << drawn[i].name << " and " << drawn[j].name << " are the same design";
        }
}

// The seal with a double frame of pictures has two bands of pictures: the
// frame's and an edge row's underline, both of some thickness.
TEST_F(SampleDesigns, ThePictureFrameHasTwoBandsOfPictures) {
    const std::vector<SampleDesign> samples = readSampleIndex(kSamples);
    const auto s = std::find_if(samples.begin(), samples.end(),
                                [](const SampleDesign& x) { return x.name == "picture-frame"; });
    ASSERT_NE(s, samples.end());
    DesignFileView view(services.services, s->file);
    const TSealDesign& d = view.window().design;
    EXPECT_TRUE(d.frameOfPictures);
    EXPECT_GT(d.pictureFrame.thicknessMm, 0);
    int bands = 0;
    for (int row = 1; row <= kRowCount; ++row)
        bands += d.rows[row].underlineOfPictures && d.rows[row].underline.thicknessMm > 0;
    EXPECT_EQ(bands, 1) << "edge rows underlined with pictures";
}

TEST_F(SampleDesigns, TheInkCheckSeesAGlyphOutsideTheOutline) {
    const SampleDesign s = readSampleIndex(kSamples).front();
    DesignFileView view(services.services, s.file);
    Bitmap picture = view.render(kSide);
    const TSealDesign& d = view.window().design;
    // A dot in the corner of the drawing area, beyond the round outline.
    ASSERT_EQ(d.outlineKind, TOutlineKind::Circle);
    picture.setPixel(kSide / 10, kSide / 10, kBlack);
    EXPECT_GT(farthestInkOutside(d, picture), tolerance(d));
}

// The user guide's gallery, docs/screenshots/samples.png: every sample in the index's
// order, four to a row. Written by a disabled test (scripts/sample-gallery):
//   test_shell --gtest_also_run_disabled_tests --gtest_filter='*SampleGallery*'
TEST_F(SampleDesigns, DISABLED_SampleGalleryPicture) {
    constexpr int kCell = 220, kColumns = 4;
    const std::vector<SampleDesign> samples = readSampleIndex(kSamples);
    const int rows = static_cast<int>((samples.size() + kColumns - 1) / kColumns);
    Bitmap sheet(kCell * kColumns, kCell * rows, PixelFormat::Rgb32, kWhite);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        DesignFileView view(services.services, samples[i].file);
        const Bitmap seal = view.render(kCell - 20);
        const int ox = static_cast<int>(i % kColumns) * kCell + 10;
        const int oy = static_cast<int>(i / kColumns) * kCell + 10;
        for (int y = 0; y < seal.height(); ++y)
            for (int x = 0; x < seal.width(); ++x)
                sheet.setPixel(ox + x, oy + y, isInk(seal.pixel(x, y)) ? kBlack : kWhite);
    }
    writePngFile(sheet,
                 kSamples.parent_path().parent_path() / "docs" / "screenshots" / "samples.png");
}

struct IndexCase {
    const char* what;
    const char* text;
    const char* message;  // empty: read without error
};

class SampleIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(SampleIndex, ReadsOrRefusesWithAClearMessage) {
    char pattern[] = "/tmp/velund-samples-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "index.txt") << GetParam().text;
    const std::string expected = GetParam().message;
    try {
        const std::vector<SampleDesign> samples = readSampleIndex(folder);
        EXPECT_TRUE(expected.empty()) << "accepted";
        ASSERT_EQ(samples.size(), 2u);
        EXPECT_EQ(samples[1].name, "b");
        EXPECT_EQ(samples[1].title, "Штамп");
        EXPECT_EQ(samples[1].file, folder / "b.q80");
    } catch (const SampleIndexError& e) {
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        EXPECT_FALSE(expected.empty()) << e.what();
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleIndex,
    ::testing::Values(
        IndexCase{"comments_blank_lines_and_crlf",
                  "# x\n\na\tПечать\tкруглая\r\nb\tШтамп\tпрямоугольный\n", ""},
        IndexCase{"two_fields", "a\tПечать\n", "line 1: expected NAME, TITLE and DESCRIPTION"},
        IndexCase{"path_as_name", "../x\tПечать\tкруглая\n", "'../x' is not a file name"},
        IndexCase{"name_twice", "a\tП\tк\na\tП\tк\n", "line 2: 'a' is listed twice"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SampleIndexFile, MissingIndexNamesTheFile) {
    try {
        readSampleIndex("/nonexistent-folder");
        FAIL() << "read";
    } catch (const SampleIndexError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/index.txt"), std::string::npos);
    }
}

TEST(FindSample, ByNameOrNumberInTheIndexOrder) {
    const std::vector<SampleDesign> samples = {{"oval", "О", "", "oval.q80"},
                                               {"badge", "З", "", "badge.q80"}};
    struct Case {
        const char* key;
        const char* found;  // null: none
    } cases[] = {{"badge", "badge"}, {"1", "oval"}, {"2", "badge"},  {"0", nullptr},
                 {"3", nullptr},     {"", nullptr}, {"-1", nullptr}, {"99999999999", nullptr},
                 {"ova", nullptr}};
    for (const Case& c : cases) {
        const auto s = findSample(samples, c.key);
        if (c.found) {
            EXPECT_EQ(s ? s->name : "(none)", c.found) << c.key;
        } else {
            EXPECT_FALSE(s) << c.key;
        }
    }
}

}  // namespace
}  // namespace velund
