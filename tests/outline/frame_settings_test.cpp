// The frame settings of the "Форма" page ("Параметры рамки") driven through
// the registry: the line boxes and their sample, the picture frame, the
// frame colour and the frame picture read from a file.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/pixels/bmp.h"
#include "platform/system/temp_folder.h"
#include "tests/outline/form_page_fixture.h"

namespace velund {
namespace {

using test_support::FormPageFixture;

// The rows of the sample within the pairs [first, last] of `inkRows` are all
// `ink`, the others all white.
void expectSampleRows(const Bitmap& sample, Color ink, std::initializer_list<int> inkRows) {
    ASSERT_EQ(sample.width(), 81);
    ASSERT_EQ(sample.height(), 31);
    for (int y = 0; y < 31; ++y) {
        bool inked = false;
        for (auto it = inkRows.begin(); it != inkRows.end(); it += 2)
            inked = inked || (y >= it[0] && y <= it[1]);
        for (int x = 0; x < 81; ++x)
            ASSERT_EQ(sample.pixel(x, y), inked ? ink : kWhite) << "row " << y << " column " << x;
    }
}

struct SampleCase {
    const char *line1, *line2, *gap;
    std::initializer_list<int> inkRows;  // pairs of first and last row
};

TEST_F(FormPageFixture, SampleShowsTheLinesInProportion) {
    const SampleCase cases[] = {
        {"0", "0", "0", {}},
        {"0,5", "0,5", "0,5", {0, 10, 21, 30}},  // 10.33 and 20.67
        {"1", "0", "0", {0, 30}},
        {"-1", "2", "-3", {0, 30}},  // negatives count as 0: all line 2
        // The start-up values: y1 = round(12.4) = 12, y2 = round(24.8) = 25;
        // each polygon's border is drawn, so line 1 takes rows 0..12.
        {"0,4", "0,2", "0,4", {0, 12, 25, 30}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.line1) + " " + c.line2 + " " + c.gap);
        h.showrCalls = 0;
        ASSERT_TRUE(type("Edit1", c.line1));
        ASSERT_TRUE(type("Edit2", c.line2));
        ASSERT_TRUE(type("Edit3", c.gap));
        expectSampleRows(get<Image>("Image2").bitmap(), kBlack, c.inkRows);
        EXPECT_GE(h.showrCalls, 1);
    }
}

TEST_F(FormPageFixture, FrameColourFromTheDialogWithTheInverseCaption) {
    const Color chosen = rgb(10, 200, 30);
    h.scripted.colors.answers = {chosen, std::nullopt};
    get<Panel>("Panel3").click({});
    EXPECT_EQ(h.design.frameColor, chosen);
    EXPECT_EQ(get<Panel>("Panel3").color(), chosen);
    EXPECT_EQ(get<Panel>("Panel3").fontColor(), rgb(245, 55, 225));
    EXPECT_EQ(h.showrCalls, 1);
    // The sample takes the colour at its next drawing.
    ASSERT_TRUE(type("Edit1", "1"));
    expectSampleRows(get<Image>("Image2").bitmap(), chosen, {0, 19, 27, 30});

    const TSealDesign before = h.design;
    get<Panel>("Panel3").click({});  // cancelled
    EXPECT_TRUE(h.design == before);
    EXPECT_EQ(get<Panel>("Panel3").color(), chosen);
    EXPECT_EQ(h.scripted.colors.initials.back(), chosen);
}

struct FieldCase {
    const char* box;
    const char* text;
    double TFrameParams::*thickness;  // or nullptr for the count
    double expected;
};

TEST_F(FormPageFixture, PictureFrameBoxesClampTheirValues) {
    const FieldCase cases[] = {
        {"Edit4", "-2", &TFrameParams::thicknessMm, 0},
        {"Edit4", "2,5", &TFrameParams::thicknessMm, 2.5},
        {"Edit5", "0", nullptr, 1},
        {"Edit5", "-7", nullptr, 1},
        {"Edit5", "12", nullptr, 12},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        h.showrCalls = 0;
        ASSERT_TRUE(type(c.box, c.text));
        const TFrameParams& frame = h.design.pictureFrame;
        EXPECT_EQ(c.thickness ? frame.*c.thickness : frame.count, c.expected);
        EXPECT_EQ(h.showrCalls, 1);
    }
    EXPECT_FALSE(type("Edit5", "1,5"));  // a count is an integer
    EXPECT_EQ(h.design.pictureFrame.count, 12);
}

TEST_F(FormPageFixture, CheckBoxesSwitchPanelsAndCornerFlags) {
    Panel& lines = get<Panel>("Panel2");
    Panel& pictures = get<Panel>("Panel1");
    get<CheckBox>("CheckBox1").click();
    EXPECT_TRUE(h.design.frameOfPictures);
    EXPECT_TRUE(pictures.visible());
    EXPECT_FALSE(lines.visible());
    EXPECT_EQ(pictures.bounds().top, lines.bounds().top);
    get<CheckBox>("CheckBox1").click();
    EXPECT_FALSE(h.design.frameOfPictures);
    EXPECT_FALSE(pictures.visible());
    EXPECT_TRUE(lines.visible());

    get<CheckBox>("CheckBox2").click();
    EXPECT_FALSE(h.design.pictureFrame.uniform);
    get<CheckBox>("CheckBox7").click();
    EXPECT_TRUE(h.design.pictureFrame.perSide);
    EXPECT_EQ(h.showrCalls, 4);
}

struct PictureFileFixture : FormPageFixture {
    // A 20 × 10 picture on white with a drawing in `drawing` over its left
    // half, written as a 24-bit BMP.
    std::string writePicture(Color drawing) {
        Bitmap picture(20, 10, PixelFormat::Rgb32, kWhite);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixel(x, y, drawing);
        const auto path = folder.file("frame.bmp");
        writeBmpFile(path, picture, BmpDepth::Bits24);
        return path.string();
    }
    bool open() {
        return runUserAction(h.messages(), [&] { get<SpeedButton>("SpeedButton2").click(); });
    }
    TempFolder folder;
};

TEST_F(PictureFileFixture, FramePictureIsTheInkOfTheFileAtThreshold128) {
    struct Case {
        const char* name;
        Color drawing;
        bool ink;
    };
    const Case cases[] = {
        {"light grey", rgb(200, 200, 200), false},
        {"one channel at 128", rgb(255, 128, 255), true},
        {"all channels at 129", rgb(129, 129, 129), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.scripted.files.answers = {writePicture(c.drawing)};
        h.showrCalls = 0;
        ASSERT_TRUE(open());
        const Bitmap& frame = h.design.framePicture;
        EXPECT_EQ(frame.format(), PixelFormat::Mono1);
        ASSERT_EQ(frame.width(), 20);
        ASSERT_EQ(frame.height(), 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(frame.pixel(x, y), x < 10 && c.ink ? kBlack : kWhite) << x << "," << y;
        EXPECT_TRUE(get<Image>("Imageramka").bitmap() == frame);
        EXPECT_EQ(h.showrCalls, 1);
    }
    EXPECT_EQ(h.scripted.files.filters.back(), "Bitmaps not packed (*.bmp)|*.bmp");
}

TEST_F(PictureFileFixture, CancelledOrUnreadableFileKeepsTheFramePicture) {
    const TSealDesign before = h.design;
    EXPECT_TRUE(open());  // cancelled
    h.scripted.files.answers = {folder.file("missing.bmp").string()};
    EXPECT_FALSE(open());
    h.scripted.files.answers = {writePicture(kBlack)};
    {
        // Not a picture at all.
        std::FILE* f = std::fopen(folder.file("frame.bmp").c_str(), "wb");
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    EXPECT_FALSE(open());
    EXPECT_TRUE(h.design == before);
    EXPECT_EQ(h.messages().shown.size(), 2u);
    EXPECT_EQ(h.showrCalls, 0);
}

}  // namespace
}  // namespace velund
