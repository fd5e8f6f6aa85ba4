#include "cli/apply_options.h"

#include <cmath>
#include <optional>

#include "center/picture_loading.h"
#include "controls/user_input.h"
#include "platform/system/file_io.h"
#include "platform/text/numbers.h"
#include "platform/text/rtf.h"

namespace velund::cli {

namespace {

RichTextDocument loadRtf(const std::string& path) {
    try {
        return readRtf(readFileBytes(path));
    } catch (const IoError& e) {
        throw UsageError("cannot read " + path + ": " + e.reason());
    } catch (const RtfError& e) {
        throw UsageError("cannot read " + path + ": " + e.what());
    }
}

RichTextDocument linesDocument(const std::vector<std::string>& lines, const CharFormat& format) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    RichTextDocument doc = RichTextDocument::fromPlainText(std::string_view(text), format);
    doc.setDefaultFormat(format);
    return doc;
}

// The document a group of text options asks for, if any.
std::optional<RichTextDocument> documentFor(const std::vector<std::string>& lines,
                                            const std::string& rtfPath, const CharFormat& format) {
    if (!rtfPath.empty()) return loadRtf(rtfPath);
    if (!lines.empty()) return linesDocument(lines, format);
    return std::nullopt;
}

std::string number(double v) {
    return formatDecimal(v);
}

// A press, a move and a release of the left button on the schematic at
// (x, y): the shape being placed follows the mouse, then is fixed there.
void clickSchematic(FormPage& page, int x, int y, MouseButton button = MouseButton::Left) {
    MouseEvent move{x, y, MouseButton::Left, {}};
    page.sform.mouseMove(move);
    MouseEvent press{x, y, button, {}};
    press.state.left = button == MouseButton::Left;
    press.state.right = button == MouseButton::Right;
    page.sform.mouseDown(press);
    page.sform.mouseUp(MouseEvent{x, y, button, {}});
}

// A distinct point of the schematic for every click of a polyline entry.
void pointOf(int k, int& x, int& y) {
    x = 5 + k % 140;
    y = 5 + k / 140;
}

void placePolyline(FormPage& page, const std::vector<ShapeOption::PointMm>& points) {
    std::vector<ShapeOption::PointMm> ring = points;
    if (ring.size() >= 2) {
        const auto& first = ring.front();
        const auto& last = ring.back();
        if (std::abs(first.x - last.x) + std::abs(first.y - last.y) >= 0.0001)
            ring.push_back(first);
    }
    const int segments = ring.size() >= 2 ? static_cast<int>(ring.size()) - 1 : 0;
    page.SpeedButton4.click();
    // One left click starts each segment and one more ends the last; the
    // right click then drops the rubber band.
    for (int k = 0; k <= segments && segments > 0; ++k) {
        int x, y;
        pointOf(k, x, y);
        clickSchematic(page, x, y);
    }
    if (segments > 0) {
        int x, y;
        pointOf(segments, x, y);
        clickSchematic(page, x, y, MouseButton::Right);
    }
    // Then every segment gets its coordinates typed in.
    for (int s = 1; s <= segments; ++s) {
        page.spinedit2.setValue(s);
        const auto& a = ring[static_cast<std::size_t>(s - 1)];
        const auto& b = ring[static_cast<std::size_t>(s)];
        page.Edit6.setText(number(a.x));
        page.Edit7.setText(number(a.y));
        page.Edit8.setText(number(b.x));
        page.Edit9.setText(number(b.y));
    }
}

void placeShape(FormPage& page, const ShapeOption& s) {
    constexpr int kCentre = FormPage::kSchematicSide / 2;
    switch (s.kind) {
        case ShapeOption::Kind::Circle:
            page.SpeedButton7.click();
            clickSchematic(page, kCentre + 40, kCentre);
            page.Edit6.setText(number(s.radiusMm));
            break;
        case ShapeOption::Kind::Ellipse:
            page.SpeedButton6.click();
            clickSchematic(page, kCentre + 40, kCentre + 30);
            page.Edit6.setText(number(s.radiusXMm));
            page.Edit7.setText(number(s.radiusYMm));
            break;
        case ShapeOption::Kind::Rectangle:
            page.SpeedButton8.click();
            clickSchematic(page, kCentre + 40, kCentre + 30);
            page.Edit6.setText(number(s.radiusXMm));
            page.Edit7.setText(number(s.radiusYMm));
            break;
        case ShapeOption::Kind::Polygon:
            page.SpeedButton5.click();
            page.spinedit2.setValue(s.corners);
            clickSchematic(page, kCentre + 40, kCentre);
            page.Edit6.setText(number(s.radiusMm));
            break;
        case ShapeOption::Kind::Polyline:
            placePolyline(page, s.points);
            break;
    }
}

void requireWithin(long long value, long long min, long long max, const std::string& option,
                   const std::string& unit) {
    if (value < min || value > max)
        throw UsageError(option + " must be " + std::to_string(min) + " to " + std::to_string(max) +
                         unit);
}

}  // namespace

void actAsUser(CliServices& services, const std::string& option,
               const std::function<void()>& actions) {
    services.messages.shown.clear();
    runUserAction(services.messages, actions);
    if (!services.messages.shown.empty())
        throw UsageError(option + ": " + services.messages.shown.front());
}

void applyOptions(const Options& o, MainWindow& w, CliServices& services) {
    FormPage& form = w.formPage;
    RasterPage& raster = w.rasterPage;

    // Read the text files first, so a failure leaves everything as it was.
    const TextOptions& t = o.text;
    CharFormat edge;
    edge.fontName = t.font;
    edge.sizePt = t.fontSizePt;
    edge.bold = t.bold;
    edge.italic = t.italic;
    CharFormat centre;
    centre.fontName = t.centerFont;
    centre.sizePt = t.centerSizePt;
    auto upper = documentFor(t.upper, t.rtfUpper, edge);
    auto lower = documentFor(t.lower, t.rtfLower, edge);
    auto centerLines = documentFor(t.center, t.rtfCenter, centre);

    // Centre pictures go into a copy, so that a file that fails leaves all as it was.
    TSealDesign& d = w.design;
    OneBasedArray<TCenterPicture, kCenterPictureCount> pictures = d.pictures;
    if (!t.pictures.empty()) {
        TSealDesign scratch;
        scratch.pictures = d.pictures;
        scratch.pictureBrightness = d.pictureBrightness;
        for (std::size_t i = 0; i < t.pictures.size(); ++i) {
            const PictureOption& p = t.pictures[i];
            const int n = static_cast<int>(i) + 1;
            try {
                loadCenterPicture(scratch, n, p.path);
            } catch (const std::exception& e) {
                throw UsageError("cannot read picture " + p.path + ": " + errorReason(e));
            }
            TCenterPicture& picture = scratch.pictures[n];
            picture.inCenter = true;
            if (p.widthPct) picture.widthPct = *p.widthPct;
            if (p.heightPct) picture.heightPct = *p.heightPct;
            picture.offsetXMm = p.offsetXMm;
            picture.offsetYMm = p.offsetYMm;
        }
        pictures = scratch.pictures;
    }
    if (t.firstPictureSize) {
        TCenterPicture& first = pictures[1];
        first.widthPct = *t.firstPictureSize->widthPct;
        first.heightPct = *t.firstPictureSize->heightPct;
        first.offsetXMm = t.firstPictureSize->offsetXMm;
        first.offsetYMm = t.firstPictureSize->offsetYMm;
    }
    d.pictures = std::move(pictures);
    if (t.noPicture) {
        for (int i = 1; i <= kCenterPictureCount; ++i)
            d.pictures[i].inCenter = false;
    }

    // Texts: the editors take the lines as if pasted.
    if (upper) w.Editor1.setDocument(std::move(*upper));
    if (lower) w.Editor2.setDocument(std::move(*lower));
    if (centerLines) w.editorc.setDocument(std::move(*centerLines));
    if (t.mmPerPt) d.edgeMmPerPt = *t.mmPerPt;
    if (t.centerMmPerPt) d.centerMmPerPt = *t.centerMmPerPt;
    if (t.splitSides) d.splitBySides = true;
    if (t.noAutoDistribution) d.autoDistribution = false;

    if (o.areaMm) {
        requireWithin(*o.areaMm, form.SpinEdit1.min(), form.SpinEdit1.max(), "--area", " mm");
        actAsUser(services, "--area", [&] { form.SpinEdit1.setValue(*o.areaMm); });
    }
    if (o.shape) actAsUser(services, "--shape", [&] { placeShape(form, *o.shape); });
    if (o.frameLines) {
        actAsUser(services, "--frame", [&] {
            form.CheckBox1.setChecked(false);
            form.Edit1.setText(number(o.frameLines->line1Mm));
            form.Edit3.setText(number(o.frameLines->gapMm));
            form.Edit2.setText(number(o.frameLines->line2Mm));
        });
    }
    if (o.framePictures) {
        actAsUser(services, "--frame-pictures", [&] {
            form.CheckBox1.setChecked(true);
            form.Edit5.setText(std::to_string(o.framePictures->count));
            form.Edit4.setText(number(o.framePictures->thicknessMm));
            if (!o.framePictures->bmpPath.empty()) {
                services.files.answers.push_back(o.framePictures->bmpPath);
                form.SpeedButton2.click();
            }
        });
    }
    if (o.uniform) actAsUser(services, "--uniform", [&] { form.CheckBox2.setChecked(*o.uniform); });
    if (o.perSide)
        actAsUser(services, "--per-side", [&] { form.CheckBox7.setChecked(*o.perSide); });
    if (o.inkColor) {
        actAsUser(services, "--ink", [&] {
            raster.TrackBar2.setPosition(static_cast<int>(*o.inkColor & 0xFF));
            raster.TrackBar3.setPosition(static_cast<int>((*o.inkColor >> 8) & 0xFF));
            raster.TrackBar4.setPosition(static_cast<int>((*o.inkColor >> 16) & 0xFF));
        });
    }
    requireWithin(o.sizePx, raster.UpDown22.min(), raster.UpDown22.max(), "--size", " pixels");
    actAsUser(services, "--size", [&] { raster.Edit13.setText(std::to_string(o.sizePx)); });
    requireWithin(o.correctionLines, raster.UpDown40.min(), raster.UpDown40.max(), "--lines", "");
    requireWithin(o.tolerancePx, raster.UpDown41.min(), raster.UpDown41.max(), "--tolerance",
                  " pixels");
    actAsUser(services, "--lines", [&] {
        raster.Edit17.setText(std::to_string(o.correctionLines));
        raster.Edit18.setText(std::to_string(o.tolerancePx));
        raster.CheckBox17.setChecked(o.ghosted);
    });
}

}  // namespace velund::cli
