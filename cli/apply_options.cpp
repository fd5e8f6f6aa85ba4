/*
 * Drives the main window the way a user would, one option at a time, so the window's own handlers
 * check and store every value. Text documents are built from lines or read from RTF before
 * anything changes. The editors and then the row, picture, form and raster pages are filled in a
 * fixed order. Each group of steps runs inside actAsUser, so a handler failure or a message box
 * becomes a UsageError naming the option. A file a handler asks for is supplied by queueing its
 * path in services.files.answers just before the button that opens the dialog.
 */
#include "cli/apply_options.h"

#include <cmath>
#include <optional>

#include "controls/user_input.h"
#include "platform/system/file_io.h"
#include "platform/system/run_budget.h"
#include "platform/text/numbers.h"
#include "platform/text/rtf.h"

namespace velund::cli {

namespace {

// Turns each of the three read failures (I/O, RTF, run budget) into a UsageError that names the
// path, so the caller reports it like any other bad option.
RichTextDocument loadRtf(const std::string& path) {
    try {
        return readRtfFile(path);
    } catch (const IoError& e) {
        throw UsageError("cannot read " + path + ": " + e.reason());
    } catch (const RtfError& e) {
        throw UsageError("cannot read " + path + ": " + e.what());
    } catch (const BudgetError& e) {
        throw UsageError("cannot read " + path + ": " + e.what());
    }
}

// Joins the lines with '\n' and adds no trailing newline, so {"a","b"} becomes "a\nb" and an empty
// vector gives an empty text. The format is applied to the text and also made the document's
// default.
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
    // An RTF file wins over lines given for the same editor; with neither, nullopt leaves that
    // editor's current text alone.
    if (!rtfPath.empty()) return loadRtf(rtfPath);
    if (!lines.empty()) return linesDocument(lines, format);
    return std::nullopt;
}

// Every number typed into a box goes through formatDecimal, so all boxes receive one textual form.
std::string number(double v) {
    return formatDecimal(v);
}

// A press, a move and a release of the left button on the schematic at
// (x, y): the shape being placed follows the mouse, then is fixed there.
void clickSchematic(FormPage& page, int x, int y, MouseButton button = MouseButton::Left) {
    // The move comes first, so the shape being placed is already at (x, y) when the press fixes
    // it. Only the press carries a button state; the release carries an empty one.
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
    // Points run along rows of 140 starting at (5, 5): k = 0 gives (5, 5), k = 139 gives (144, 5)
    // and k = 141 gives (6, 6). The clicked positions only need to differ, because the real
    // coordinates are typed in afterwards.
    x = 5 + k % 140;
    y = 5 + k / 140;
}

void placePolyline(FormPage& page, const std::vector<ShapeOption::PointMm>& points) {
    // The ring is closed when its ends differ by 0.0001 or more in summed x and y distance. Three
    // points a, b, c become a, b, c, a and give three segments; a single point gives none.
    std::vector<ShapeOption::PointMm> ring = points;
    if (ring.size() >= 2) {
        const auto& first = ring.front();
        const auto& last = ring.back();
        if (std::abs(first.x - last.x) + std::abs(first.y - last.y) >= 0.0001)
            ring.push_back(first);
    }
    const int segments = ring.size() >= 2 ? static_cast<int>(ring.size()) - 1 : 0;
    // Chooses the polyline tool; it is pressed even when there is nothing to place.
    page.SpeedButton4.click();
    // One left click starts each segment and one more ends the last; the
    // right click then drops the rubber band.
    for (int k = 0; k <= segments && segments > 0; ++k) {
        int x, y;
        // For three segments k runs from 0 to 3, which makes four left clicks at four distinct
        // points; the right click then lands on pointOf(3) again.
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
        // The segment number is set before its four boxes are typed into. Segment s runs from
        // ring[s-1] to ring[s], so segment 1 goes from the first point to the second.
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
    // Circle, ellipse, rectangle and polygon are placed by one click offset from the schematic's
    // centre: 40 to the right, plus 30 down for the two-radius shapes. Their size comes only from
    // the radii typed afterwards.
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
            // The corner count goes in after the polygon tool is chosen and before the click that
            // places the polygon.
            page.spinedit2.setValue(s.corners);
            clickSchematic(page, kCentre + 40, kCentre);
            page.Edit6.setText(number(s.radiusMm));
            break;
        case ShapeOption::Kind::Polyline:
            placePolyline(page, s.points);
            break;
    }
}

// The picture switcher's arrows up to picture n (its position 5 is picture 1).
void showCenterPicture(CenterPage& page, int n) {
    // Each click moves one picture towards n, using Down while the shown picture is below n. The
    // guard stops after kCenterPictureCount clicks, so an n the switcher never reaches ends the
    // loop instead of spinning.
    for (int guard = 0; guard < kCenterPictureCount && page.shownPicture() != n; ++guard)
        page.UpDown32.click(page.shownPicture() < n ? UpDownButton::Down : UpDownButton::Up);
}

// The row switcher's arrows up to row n (its position 50 is row 1, the
// lower arrow goes to the next row).
void showRow(RowParametersPage& page, int n) {
    // The row shown is 51 minus the position: position 50 is row 1 and position 48 is row 3. Down
    // is clicked while the row is below n, for at most kRowCount clicks.
    for (int guard = 0; guard < kRowCount && 51 - page.UpDown21.position() != n; ++guard)
        page.UpDown21.click(51 - page.UpDown21.position() < n ? UpDownButton::Down
                                                              : UpDownButton::Up);
}

void requireWithin(long long value, long long min, long long max, const std::string& option,
                   const std::string& unit) {
    // The message reads "<option> must be <min> to <max><unit>"; the unit carries its own leading
    // space or is empty.
    if (value < min || value > max)
        throw UsageError(option + " must be " + std::to_string(min) + " to " + std::to_string(max) +
                         unit);
}

}  // namespace

void actAsUser(CliServices& services, const std::string& option,
               const std::function<void()>& actions) {
    // Old messages are cleared first, so a box shown for an earlier option is not charged to this
    // one. Only the first new message is reported.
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
    // The edge lines share one format with font, size, bold and italic; the centre lines take only
    // font and size.
    CharFormat edge;
    edge.fontName = t.font;
    edge.sizePt = t.fontSizePt;
    edge.bold = t.bold;
    edge.italic = t.italic;
    CharFormat centreFormat;
    centreFormat.fontName = t.centerFont;
    centreFormat.sizePt = t.centerSizePt;
    // All three documents are built before any editor is touched, so a file that cannot be read
    // throws here and leaves the window unchanged.
    auto upper = documentFor(t.upper, t.rtfUpper, edge);
    auto lower = documentFor(t.lower, t.rtfLower, edge);
    auto centerLines = documentFor(t.center, t.rtfCenter, centreFormat);

    // Texts: the editors take the lines as if pasted.
    if (upper) w.Editor1.setDocument(std::move(*upper));
    if (lower) w.Editor2.setDocument(std::move(*lower));
    if (centerLines) w.editorc.setDocument(std::move(*centerLines));
    RowsPage& rows = w.rowsPage;
    RowParametersPage& rowParameters = w.rowParametersPage;
    CenterPage& centre = w.centerPage;
    // Each setter below is one user action: the box's own handler takes the value, and any message
    // it raises aborts the run with that option's name.
    if (t.mmPerPt)
        actAsUser(services, "--mm-per-pt", [&] { rows.Edit11.setText(number(*t.mmPerPt)); });
    if (t.centerMmPerPt) {
        actAsUser(services, "--center-mm-per-pt",
                  [&] { centre.Edit15.setText(number(*t.centerMmPerPt)); });
    }
    if (t.splitSides)
        actAsUser(services, "--split-sides", [&] { rowParameters.CheckBox10.setChecked(true); });
    if (t.noAutoDistribution) {
        actAsUser(services, "--no-auto-distribution",
                  [&] { rowParameters.CheckBox4.setChecked(false); });
    }

    // Underlines of pictures: the row chosen with the row switcher, then its
    // underline set in its boxes.
    for (const UnderlinePicturesOption& u : t.underlinePictures) {
        // For each underline, the row is brought up, its underline switched on, and the count and
        // thickness typed in. A picture path, when given, is queued as the dialog's answer before
        // SpeedButton14 opens the dialog.
        actAsUser(services, "--underline-pictures", [&] {
            showRow(rowParameters, u.row);
            rowParameters.CheckBox6.setChecked(true);
            rowParameters.LabeledEdit7.setText(std::to_string(u.band.count));
            rowParameters.LabeledEdit5.setText(number(u.band.thicknessMm));
            if (!u.band.bmpPath.empty()) {
                services.files.answers.push_back(u.band.bmpPath);
                rowParameters.SpeedButton14.click();
            }
        });
    }

    // Centre pictures: each shown with the switcher, loaded through the open
    // dialog, then sized and moved in its boxes.
    for (std::size_t i = 0; i < t.pictures.size(); ++i) {
        const PictureOption& p = t.pictures[i];
        actAsUser(services, "--picture", [&] {
            // Option i loads picture i + 1, and the path is queued before SpeedButton16 so the
            // dialog takes it. Width and height default to 90 when they are not given.
            showCenterPicture(centre, static_cast<int>(i) + 1);
            services.files.answers.push_back(p.path);
            centre.SpeedButton16.click();
            centre.CheckBox12.setChecked(true);
            centre.LabeledEdit11.setText(std::to_string(p.widthPct.value_or(90)));
            centre.LabeledEdit12.setText(std::to_string(p.heightPct.value_or(90)));
            centre.LabeledEdit15.setText(number(p.offsetXMm));
            centre.LabeledEdit14.setText(number(p.offsetYMm));
        });
    }
    if (t.firstPictureSize) {
        const PictureOption& p = *t.firstPictureSize;
        actAsUser(services, "--picture-size", [&] {
            showCenterPicture(centre, 1);
            // Both percentages are dereferenced without a check, so firstPictureSize must carry a
            // width and a height.
            centre.LabeledEdit11.setText(std::to_string(*p.widthPct));
            centre.LabeledEdit12.setText(std::to_string(*p.heightPct));
            centre.LabeledEdit15.setText(number(p.offsetXMm));
            centre.LabeledEdit14.setText(number(p.offsetYMm));
        });
    }
    if (t.noPicture) {
        actAsUser(services, "--no-picture", [&] {
            // Runs after the loads above, so --no-picture unchecks every picture, including ones
            // just loaded.
            for (int n = 1; n <= kCenterPictureCount; ++n) {
                showCenterPicture(centre, n);
                centre.CheckBox12.setChecked(false);
            }
        });
    }
    // The switcher goes back to picture 1 only when the options went through it.
    if (!t.pictures.empty() || t.firstPictureSize || t.noPicture)
        actAsUser(services, "--picture", [&] { showCenterPicture(centre, 1); });

    if (o.areaMm) {
        // The area is checked against the spin edit's own limits before typing, so an out-of-range
        // value is reported with the option and its unit before the control sees it.
        requireWithin(*o.areaMm, form.SpinEdit1.min(), form.SpinEdit1.max(), "--area", " mm");
        actAsUser(services, "--area", [&] { form.SpinEdit1.setValue(*o.areaMm); });
    }
    if (o.shape) actAsUser(services, "--shape", [&] { placeShape(form, *o.shape); });
    if (o.frameLines) {
        actAsUser(services, "--frame", [&] {
            // Unchecking CheckBox1 selects frame lines, and --frame-pictures below checks it
            // again. When both options are given, the pictures are applied later and their state
            // stays.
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
            // The ink value is split by bytes: bits 0–7 go to TrackBar2, bits 8–15 to TrackBar3
            // and bits 16–23 to TrackBar4, and higher bits are dropped. 0x123456 gives 0x56, 0x34
            // and 0x12.
            raster.TrackBar2.setPosition(static_cast<int>(*o.inkColor & 0xFF));
            raster.TrackBar3.setPosition(static_cast<int>((*o.inkColor >> 8) & 0xFF));
            raster.TrackBar4.setPosition(static_cast<int>((*o.inkColor >> 16) & 0xFF));
        });
    }
    // The allowed raster side is the up-down's range. A --dpi value replaces --size and is turned
    // into a side from the design's size in millimetres, which the --area step above has already
    // set.
    const Range rasterPx{raster.UpDown22.min(), raster.UpDown22.max(), 0};
    std::optional<int> side = o.sizePx;
    if (o.dpi) side = rasterSideForDpi(*o.dpi, w.design.sizeMm, rasterPx);
    if (side) {
        requireWithin(*side, rasterPx.min, rasterPx.max, "--size", " pixels");
        actAsUser(services, o.dpi ? "--dpi" : "--size",
                  [&] { raster.Edit13.setText(std::to_string(*side)); });
    }
    // Fill points are checked against the raster side as it stands after --size or --dpi was
    // typed.
    checkFillPoints(o, raster.UpDown22.position());
    if (o.correctionLines) {
        requireWithin(*o.correctionLines, raster.UpDown40.min(), raster.UpDown40.max(), "--lines",
                      "");
        actAsUser(services, "--lines",
                  [&] { raster.Edit17.setText(std::to_string(*o.correctionLines)); });
    }
    if (o.tolerancePx) {
        requireWithin(*o.tolerancePx, raster.UpDown41.min(), raster.UpDown41.max(), "--tolerance",
                      " pixels");
        actAsUser(services, "--tolerance",
                  [&] { raster.Edit18.setText(std::to_string(*o.tolerancePx)); });
    }
    if (o.ghosted) actAsUser(services, "--ghosted", [&] { raster.CheckBox17.setChecked(true); });
}

}  // namespace velund::cli
