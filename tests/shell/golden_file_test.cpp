// A parameter file laid out byte by byte at the offsets of the file format,
// by this test's own encoder: our writer must produce exactly these bytes,
// and reading them must give back the same design and controls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "paramfile/parameters.h"
#include "platform/pixels/bmp.h"
#include "platform/text/charset.h"
#include "platform/text/rtf.h"
#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

class Golden {
  public:
    // The tail starts as all zero bytes. Any offset no put call writes stays zero: padding between
    // row fields, the literal 0 and false entries, and controls that are absent.
    explicit Golden(MainWindow& w) : w_(w), tail_(4324, '\0') {}

    // Only A, B and C depend on their order, because they append to out. The tail writers fill
    // disjoint offsets, so their relative order does not affect the result.
    std::string bytes() {
        std::string out;
        sectionA(out);
        sectionB(out);
        sectionC(out);
        sectionsDtoF();
        sectionG();
        sectionH();
        sectionI();
        return out + tail_;
    }

  private:
    // Yields null when the found control is not a T. Section C relies on this to tell entry boxes
    // from combo boxes, and section D to skip numbered controls of the wrong kind.
    template <class T>
    T* ctl(const std::string& name) {
        return dynamic_cast<T*>(w_.registry.find(name));
    }
    // Copies the value's in-memory bytes, so the file uses the host's byte order. The same applies
    // to append64 and the put helpers.
    static void append32(std::string& out, std::int32_t v) {
        out.append(reinterpret_cast<const char*>(&v), 4);
    }
    static void append64(std::string& out, double v) {
        out.append(reinterpret_cast<const char*>(&v), 8);
    }
    // Offsets for the put helpers count from the start of the tail, not the file. For example,
    // tail offset 295 lies 295 bytes past the end of the last short string.
    void put32(std::size_t at, std::int32_t v) { std::memcpy(tail_.data() + at, &v, 4); }
    void put64(std::size_t at, double v) { std::memcpy(tail_.data() + at, &v, 8); }
    void put8(std::size_t at, int v) { tail_[at] = static_cast<char>(v); }

    // Writes the segment count, then count + 5 records of four doubles each, 32 bytes per record.
    // A circle has count 0, so it gets 4 + 5 × 32 = 164 bytes.
    void sectionA(std::string& out) {
        const TSealDesign& d = w_.design;
        append32(out, d.segmentCount);
        for (int i = 0; i <= d.segmentCount + 4; ++i) {
            const TOutlineSegment& s = d.segments[static_cast<std::size_t>(i)];
            for (double v : {s.x1, s.y1, s.x2, s.y2})
                append64(out, v);
        }
    }
    // Each block is a 32-bit length followed by that many bytes.
    void block(std::string& out, const std::string& bytes) {
        append32(out, static_cast<std::int32_t>(bytes.size()));
        out += bytes;
    }
    // Writes 5 pictures and 50 underline bitmaps (1-based indices) as BMP blocks, then the upper,
    // lower and centre texts as RTF blocks.
    void sectionB(std::string& out) {
        auto bmp = [&](const Bitmap& b) {
            const auto data = writeBmp(b);
            block(out, std::string(data.begin(), data.end()));
        };
        for (int n = 1; n <= 5; ++n)
            bmp(w_.design.pictures[n].bitmap);
        for (int r = 1; r <= 50; ++r)
            bmp(w_.design.underlineBitmaps[r]);
        block(out, writeRtf(w_.texts.upperRows));
        block(out, writeRtf(w_.texts.lowerRows));
        block(out, writeRtf(w_.texts.centerLines));
    }
    // Writes 5 font and combo names, LabeledEdit1 to 21 and Edit1 to 18, giving 44 short strings.
    // Each string is a one-byte length followed by one system-charset byte per character.
    void sectionC(std::string& out) {
        std::vector<std::string> names = {"ComboBox1", "fontnamec", "FontName", "Fontsizec",
                                          "FontSize"};
        for (int i = 1; i <= 21; ++i)
            names.push_back("LabeledEdit" + std::to_string(i));
        for (int i = 1; i <= 18; ++i)
            names.push_back("Edit" + std::to_string(i));
        ASSERT_EQ(names.size(), 44u);
        for (const std::string& name : names) {
            std::string text;
            // When neither cast succeeds, text stays empty and the field is the single byte 0.
            if (auto* e = ctl<EntryBox>(name)) text = e->text();
            if (auto* c = ctl<ComboBox>(name)) text = c->text();
            std::string encoded;
            for (char32_t ch : utf8ToUtf32(text))
                encoded.push_back(static_cast<char>(*systemByteOf(ch)));
            out.push_back(static_cast<char>(encoded.size()));
            out += encoded;
        }
    }
    // Checkboxes fill tail bytes 0 to 13. Bold and italic go at 14 and 15, and SpeedButton1 to 35
    // at 16 to 50. Two spin edits follow at 51 and 55, then 7 panels with a colour and font-colour
    // pair each, covering 59 to 114.
    void sectionsDtoF() {
        for (int i = 1; i <= 14; ++i)
            if (auto* c = ctl<CheckBox>("CheckBox" + std::to_string(i))) put8(i - 1, c->checked());
        put8(14, ctl<SpeedButton>("BoldButton")->down());
        put8(15, ctl<SpeedButton>("ItalicButton")->down());
        for (int i = 1; i <= 35; ++i)
            if (auto* b = ctl<SpeedButton>("SpeedButton" + std::to_string(i)))
                put8(15 + i, b->down());
        // The spin edit's text is parsed with stoi, not read from a stored value.
        put32(51, std::stoi(ctl<SpinEdit>("SpinEdit1")->text()));
        put32(55, std::stoi(ctl<SpinEdit>("spinedit2")->text()));
        for (int i = 1; i <= 7; ++i) {
            auto* p = ctl<Panel>("Panel" + std::to_string(i));
            put32(59 + 8 * (i - 1), static_cast<std::int32_t>(p->color()));
            put32(63 + 8 * (i - 1), static_cast<std::int32_t>(p->fontColor()));
        }
        // Four track bars fill bytes 115 to 130.
        for (int i = 1; i <= 4; ++i)
            put32(115 + 4 * (i - 1), ctl<TrackBar>("TrackBar" + std::to_string(i))->position());
        // UpDown9 appears twice, so both of its slots carry the same position. The list has 9 + 32
        // = 41 entries, and 131 + 41 × 4 = 295 is where the rows begin.
        std::vector<int> upDowns = {2, 3, 4, 5, 6, 7, 8, 9, 9};
        for (int i = 10; i <= 41; ++i)
            upDowns.push_back(i);
        for (std::size_t k = 0; k < upDowns.size(); ++k) {
            const auto* u = ctl<UpDown>("UpDown" + std::to_string(upDowns[k]));
            // An up-down that is not found writes 0 into its slot.
            put32(131 + 4 * k, u ? u->position() : 0);
        }
    }
    // Writes 50 row records of 72 bytes each, starting at 295. The last one ends at 295 + 50 × 72
    // = 3895, where section H begins. Bytes 1 to 7 of each record, and 68 to 71, stay zero.
    void sectionG() {
        for (int r = 1; r <= 50; ++r) {
            const TLineParams& row = w_.design.rows[r];
            const std::size_t at = 295 + 72 * static_cast<std::size_t>(r - 1);
            put8(at, row.starKind);
            put64(at + 8, row.underline.thicknessMm);
            put32(at + 16, row.underline.count);
            put8(at + 20, row.underline.uniform);
            put8(at + 21, row.underline.perSide);
            put32(at + 24, row.charWidthPct);
            put32(at + 28, row.charHeightPct);
            put32(at + 32, row.position);
            put64(at + 40, row.topMarginMm);
            put64(at + 48, row.bottomMarginMm);
            put8(at + 56, row.underlineOfPictures);
            put8(at + 57, row.inversion);
            put32(at + 60, row.shiftPct);
            put32(at + 64, static_cast<std::int32_t>(row.underlineColor));
        }
    }
    // Four ints start at 3895. The 14 ints at 3911 end at 3967, the 11 flags end at 3978, and the
    // 20 doubles end at 4138. The last double, radiusYMm, therefore sits at 3978 + 19 × 8 = 4130.
    void sectionH() {
        const TSealDesign& d = w_.design;
        const TRenderState& r = w_.render;
        put32(3895, r.rowNumber);
        put32(3899, d.currentRow);
        put32(3903, static_cast<int>(d.outlineKind));
        put32(3907, d.activeEditor);
        const std::int32_t ints[] = {static_cast<std::int32_t>(d.inkColor),
                                     d.centerCharHeightPct,
                                     d.centerCharWidthPct,
                                     0,
                                     d.frameCountCopy,
                                     static_cast<std::int32_t>(d.frameColor),
                                     d.cornerCount,
                                     d.editorRadiusXPx,
                                     d.editorRadiusYPx,
                                     d.editorRadiusPx,
                                     d.sizeMm,
                                     d.currentPicture,
                                     d.editorMouseX,
                                     d.editorMouseY};
        for (std::size_t k = 0; k < std::size(ints); ++k)
            put32(3911 + 4 * k, ints[k]);
        // The two false entries are fixed zero flags, written regardless of the design.
        const bool flags[] = {r.fullResolution,
                              false,
                              d.autoDistribution,
                              d.minimalMargin,
                              r.reversedLine,
                              false,
                              d.polylineOpenSegment,
                              d.polylineDrawing,
                              d.outlineSet,
                              d.splitBySides,
                              d.blurMode};
        for (std::size_t k = 0; k < std::size(flags); ++k)
            put8(3967 + k, flags[k]);
        const double reals[] = {d.placeXCm,
                                d.placeYCm,
                                d.sheetWidthCm,
                                d.sheetHeightCm,
                                d.centerCharGapMm,
                                d.centerLineGapMm,
                                d.outlineLineMm,
                                d.innerRadiusMm,
                                d.centerMmPerPt,
                                d.edgeMmPerPt,
                                r.pathLengthMm,
                                d.charIntervalMm,
                                d.frameThicknessMmCopy,
                                d.lastStepValue,
                                d.frameLine1Mm,
                                d.frameLine2Mm,
                                d.frameGapMm,
                                d.radiusMm,
                                d.radiusXMm,
                                d.radiusYMm};
        for (std::size_t k = 0; k < std::size(reals); ++k)
            put64(3978 + 8 * k, reals[k]);
    }
    // Picture fields are stored as parallel arrays, one array per field across all five pictures.
    // For example, offsetX of picture 3 is at 4138 + 2 × 8 = 4154. The frame fields end at 4322,
    // leaving the last two tail bytes zero.
    void sectionI() {
        const TSealDesign& d = w_.design;
        for (int n = 1; n <= 5; ++n) {
            const TCenterPicture& p = d.pictures[n];
            const std::size_t k = static_cast<std::size_t>(n - 1);
            put64(4138 + 8 * k, p.offsetXMm);
            put64(4178 + 8 * k, p.offsetYMm);
            put32(4218 + 4 * k, static_cast<std::int32_t>(p.color));
            put32(4238 + 4 * k, static_cast<std::int32_t>(p.colorAtLoad));
            put32(4258 + 4 * k, p.widthPct);
            put32(4278 + 4 * k, p.heightPct);
            put8(4298 + k, p.inCenter);
            put8(4303 + k, p.autoSize);
        }
        put64(4308, d.pictureFrame.thicknessMm);
        put32(4316, d.pictureFrame.count);
        put8(4320, d.pictureFrame.uniform);
        put8(4321, d.pictureFrame.perSide);
    }

    MainWindow& w_;
    std::string tail_;
};

// Sets values away from their defaults in every section. The golden encoder must then match the
// writer byte for byte, and reading the golden bytes back must restore the same design and texts.
TEST_F(WindowFixture, OurWriterLaysEveryFieldAtItsOffsetAndReadingPutsItBack) {
    MainWindow& w = *window;
    w.FormCreate();
    // Values away from the defaults in every section.
    w.formPage.SpeedButton8.click();
    w.formPage.sform.mouseMove({120, 100, MouseButton::Left, {}});
    w.formPage.sform.mouseUp({120, 100, MouseButton::Left, {}});
    w.formPage.CheckBox1.setChecked(true);
    w.formPage.CheckBox7.setChecked(true);
    ASSERT_TRUE(w.userAction([&] { w.formPage.Edit5.setText("17"); }));
    w.Editor1.typeText("ВЕРХ «Ω»");
    w.editorc.typeText("ЦЕНТР");
    w.rowParametersPage.UpDown21.click(UpDownButton::Down);  // row 2
    // userAction reports whether the typed text was accepted. Here -12 must be accepted for row 2.
    ASSERT_TRUE(w.userAction([&] { w.rowParametersPage.LabeledEdit3.setText("-12"); }));
    w.rowParametersPage.CheckBox5.setChecked(true);
    w.centerPage.UpDown32.click(UpDownButton::Down);  // picture 2
    w.centerPage.CheckBox12.setChecked(true);
    ASSERT_TRUE(w.userAction([&] { w.centerPage.LabeledEdit14.setText("-3.5"); }));
    w.rasterPage.SpeedButton29.click();
    w.rasterPage.TrackBar3.setPosition(200);
    ASSERT_TRUE(w.userAction([&] { w.rasterPage.LabeledEdit20.setText("4.25"); }));
    Bitmap preview(140, 140, PixelFormat::Rgb16);
    // Rendering fills the render-state fields, such as the row number and path length, that
    // section H copies.
    w.renderer().render(preview, false);  // the render's working values

    const std::string golden = Golden(w).bytes();
    const std::string ours = writeParameters(w.parameterTarget());
    // If the sizes differ, the per-byte loop would stop at the shorter length, so the size is
    // checked first.
    ASSERT_EQ(ours.size(), golden.size());
    // ASSERT stops at the first mismatching byte and reports its offset, which can then be located
    // in the section maps above.
    for (std::size_t i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours[i], golden[i]) << "byte " << i << " of " << ours.size();

    // The window is created with '.' as the separator, so the numbers typed with points read back
    // as the same text.
    auto other = makeWindow('.');
    other->FormCreate();
    ParameterTarget target = other->parameterTarget();
    readParameters(golden, target);
    EXPECT_TRUE(other->design == w.design);
    EXPECT_TRUE(other->texts == w.texts);
    // Writing again after the read must reproduce the golden bytes exactly. This proves that every
    // field, including the zero gaps, survives the round trip.
    EXPECT_TRUE(writeParameters(other->parameterTarget()) == golden);
}

}  // namespace
}  // namespace velund
