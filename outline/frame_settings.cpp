// The frame settings ("Параметры рамки"): ring lines or a band of pictures,
// the frame colour, the frame picture from a file, and the line sample.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "model/stepping.h"
#include "outline/form_page.h"
#include "outline/repaint.h"
#include "platform/pixels/canvas.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// Pixels with a channel at or below this become ink in the frame picture.
constexpr std::uint8_t kFramePictureThreshold = 128;

// A row of the sample: round(31 × part / total), halves to even. Parts lie
// within the total, so only absurd totals (an overflow to infinity) leave
// 0..31; they are held there.
int sampleRow(double part, double total) {
    const double side = FormPage::kSampleHeight;
    return static_cast<int>(std::clamp<long long>(roundHalfEven(side * part / total), 0, 31));
}

}  // namespace

double FormPage::thicknessOf(const EntryBox& box) {
    return std::max(0.0, parseDecimal(box.text()));
}

void FormPage::Edit1Change() {
    ctx_.design.frameLine1Mm = thicknessOf(Edit1);
    showramka();
}

void FormPage::Edit2Change() {
    ctx_.design.frameLine2Mm = thicknessOf(Edit2);
    showramka();
}

void FormPage::Edit3Change() {
    ctx_.design.frameGapMm = thicknessOf(Edit3);
    showramka();
}

void FormPage::Edit4Change() {
    ctx_.design.pictureFrame.thicknessMm = thicknessOf(Edit4);
    ctx_.showr();
}

void FormPage::Edit5Change() {
    const int count = parseInteger(Edit5.text());
    ctx_.design.pictureFrame.count = count <= 0 ? 1 : count;
    ctx_.showr();
}

void FormPage::UpDown1Click(UpDownButton button) {
    incr2(Edit1, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::UpDown2Click(UpDownButton button) {
    incr2(Edit2, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::UpDown3Click(UpDownButton button) {
    incr2(Edit3, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::UpDown4Click(UpDownButton button) {
    incr2(Edit4, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::CheckBox1Click() {
    const bool pictures = CheckBox1.checked();
    Bounds place = Panel1.bounds();
    place.top = Panel2.bounds().top;
    Panel1.setBounds(place);
    Panel2.setVisible(!pictures);
    Panel1.setVisible(pictures);
    ctx_.design.frameOfPictures = pictures;
    ctx_.showr();
}

void FormPage::CheckBox2Click() {
    ctx_.design.pictureFrame.uniform = CheckBox2.checked();
    ctx_.showr();
}

void FormPage::CheckBox7Click() {
    ctx_.design.pictureFrame.perSide = CheckBox7.checked();
    ctx_.showr();
}

void FormPage::showFrameColor() {
    const Color c = ctx_.design.frameColor;
    Panel3.setColor(c);
    Panel3.setFontColor(static_cast<Color>((255 - redOf(c)) + (255 - greenOf(c)) * 256 +
                                           (255 - blueOf(c)) * 65536));
}

void FormPage::Panel3Click() {
    const std::optional<Color> chosen = ctx_.services.colors.choose(ctx_.design.frameColor);
    if (!chosen) return;
    ctx_.design.frameColor = *chosen;
    showFrameColor();
    ctx_.showr();
}

void FormPage::SpeedButton2Click() {
    const std::optional<std::string> path =
        ctx_.services.files.openFile("Bitmaps not packed (*.bmp)|*.bmp");
    if (!path) return;
    // Read and converted before the design changes: a file that cannot be
    // read leaves the frame picture as it was.
    ctx_.design.framePicture = readInkMask(*path, kFramePictureThreshold);
    Imageramka.setBitmap(ctx_.design.framePicture);
    ctx_.showr();
}

void FormPage::showramka() {
    repaint(Image2, [this](Bitmap& sample) { paintFrameSample(sample); });
    ctx_.showr();
}

void FormPage::paintFrameSample(Bitmap& sample) const {
    const TSealDesign& d = ctx_.design;
    Canvas canvas(sample);
    canvas.setBrushColor(kWhite);
    canvas.fillRect(0, 0, sample.width(), sample.height());
    canvas.setBrushColor(d.frameColor);
    canvas.setPenColor(d.frameColor);

    const double total = d.frameLine1Mm + d.frameLine2Mm + d.frameGapMm;
    if (total > 0) {
        constexpr int w = kSampleWidth, h = kSampleHeight;
        // Line 1, the outer one, at the top; line 2 at the bottom.
        const int y1 = sampleRow(d.frameLine1Mm, total);
        const Point line1[] = {{0, y1}, {0, 0}, {w, 0}, {w, y1}};
        canvas.polygon(line1);
        const int y2 = sampleRow(d.frameLine1Mm + d.frameGapMm, total);
        const Point line2[] = {{0, y2}, {w, y2}, {w, h}, {0, h}};
        canvas.polygon(line2);
    }
}

}  // namespace velund
