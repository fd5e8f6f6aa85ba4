// The outline editor ("Макет формы"): kind buttons, the boxes of the current
// kind (checkinst), typed radii and polyline coordinates, the two spinners
// and the step arrows.
#include <cmath>
#include <initializer_list>

#include "model/stepping.h"
#include "outline/form_page.h"
#include "outline/geometry.h"
#include "outline/shapes.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// Two polyline points closer than this (|dx| + |dy|, mm) are joined: moving
// one moves the other.
constexpr double kJoinTolerance = 0.00001;

bool joined(double xa, double ya, double xb, double yb) {
    return std::abs(xa - xb) + std::abs(ya - yb) < kJoinTolerance;
}

void setVisible(std::initializer_list<Control*> controls, bool on) {
    for (Control* c : controls)
        c->setVisible(on);
}

void setEnabled(std::initializer_list<Control*> controls, bool on) {
    for (Control* c : controls)
        c->setEnabled(on);
}

}  // namespace

void FormPage::SpeedButton4Click() {
    TSealDesign& d = ctx_.design;
    d.outlineKind = TOutlineKind::Polyline;
    // The boxes cleared to 0 change the old outline; the blank schematic
    // below replaces it anyway.
    boxWrites([this] { checkinst(); });
    d.segmentCount = 0;
    d.outlineSet = false;
    d.polylineOpenSegment = false;
    d.polylineDrawing = false;
    clearform();
}

void FormPage::SpeedButton5Click() {
    ctx_.design.outlineKind = TOutlineKind::Polygon;
    spinedit2.setRange(kMinPolygonCorners, kMaxPolygonCorners);
    checkinst();
    spinedit2.setValue(kMinPolygonCorners);
    ctx_.design.outlineSet = false;
    clearform();
}

void FormPage::SpeedButton6Click() {
    chooseKind(TOutlineKind::Ellipse);
}

void FormPage::SpeedButton7Click() {
    chooseKind(TOutlineKind::Circle);
}

void FormPage::SpeedButton8Click() {
    chooseKind(TOutlineKind::Rectangle);
}

void FormPage::chooseKind(TOutlineKind kind) {
    ctx_.design.outlineKind = kind;
    checkinst();
    ctx_.design.outlineSet = false;
    clearform();
}

void FormPage::showCornerBoxes(bool visible) {
    CheckBox2.setVisible(visible);
    CheckBox7.setVisible(visible);
    // The current row's pair (on the row page) shows only with an underline
    // of pictures; it is hidden whatever the underline.
    const TSealDesign& d = ctx_.design;
    const bool rowOfPictures =
        d.rows.validIndex(d.currentRow) && d.rows[d.currentRow].underlineOfPictures;
    if (visible && !rowOfPictures) return;
    for (const char* name : {"CheckBox8", "CheckBox9"})
        if (Control* box = ctx_.registry.find(name)) box->setVisible(visible);
}

void FormPage::checkinst() {
    TSealDesign& d = ctx_.design;
    d.polylineDrawing = false;
    const TOutlineKind kind = d.outlineKind;
    const bool polyline = kind == TOutlineKind::Polyline;
    const bool polygon = kind == TOutlineKind::Polygon;
    const bool oneRadius = polygon || kind == TOutlineKind::Circle;
    // Every label and box takes its state for the kind at once: reading a
    // design back shows nothing and hides nothing on the way.
    showCornerBoxes(kind != TOutlineKind::Ellipse && kind != TOutlineKind::Circle);
    Label10.setCaption(polyline ? "X1" : oneRadius ? "Радиус" : "Радиус X");
    Label11.setCaption(polyline ? "Y1" : "Радиус Y");
    setVisible({&Label11, &Edit7, &UpDown7}, !oneRadius);
    setVisible({&Label12, &Label13, &Edit8, &Edit9, &UpDown8, &UpDown9}, polyline);
    setVisible({&label3, &spinedit2}, polyline || polygon);
    // The polyline's coordinates are typed at once; the radii of the other
    // kinds once the shape is placed, and a design read from a file comes
    // placed.
    setEnabled({&Edit6, &Edit7, &UpDown6, &UpDown7}, polyline || d.parametersLoaded);

    if (polyline) {
        if (!d.parametersLoaded) {
            for (EntryBox* box : {&Edit6, &Edit7, &Edit8, &Edit9})
                box->setText("0");
            label3.setCaption("Номер линии");
            // The minimum goes first: within a range of 3..100 the spinner
            // could not show 0.
            spinedit2.setMin(0);
            spinedit2.setValue(0);
        } else {
            // A polyline read from a file: the segment spinner's range as
            // its clicks left it.
            const int n = d.segmentCount;
            spinedit2.setRange(n > 0 ? 1 : 0, n);
        }
    } else if (polygon) {
        label3.setCaption("Кол-во углов");
        spinedit2.setMin(kMinPolygonCorners);
        spinedit2.setValue(kMinPolygonCorners);
    }
}

int FormPage::selectedEntry() const {
    const int s = ctx_.design.cornerCount;
    return s >= 0 && s <= kMaxSegments ? s : 0;
}

void FormPage::showSegment(int entry) {
    const TOutlineSegment& s = ctx_.design.segments[entry];
    // Each box's handler may move a joined neighbour; the next box reads
    // the segment as it then stands.
    Edit6.setText(formatDecimal(s.x1));
    Edit7.setText(formatDecimal(s.y1));
    Edit8.setText(formatDecimal(s.x2));
    Edit9.setText(formatDecimal(s.y2));
}

void FormPage::Edit6Change() {
    radiusOrStartChanged(Axis::X);
}

void FormPage::Edit7Change() {
    radiusOrStartChanged(Axis::Y);
}

void FormPage::radiusOrStartChanged(Axis axis) {
    const bool x = axis == Axis::X;
    TSealDesign& d = ctx_.design;
    // A parameter file being read sets the boxes before the kind arrives.
    if (d.outlineKind == TOutlineKind::None) return;
    EntryBox& box = x ? Edit6 : Edit7;
    EntryBox& partner = x ? Edit7 : Edit6;
    const double v = parseDecimal(box.text());

    d.radiusMm = std::abs(v);
    (x ? d.radiusXMm : d.radiusYMm) = std::abs(v);
    d.editorRadiusXPx = mmtop(d, kSchematicSide, d.radiusXMm);
    d.editorRadiusYPx = mmtop(d, kSchematicSide, d.radiusYMm);
    d.editorRadiusPx = mmtop(d, kSchematicSide, d.radiusMm);
    // The partner box's handler keeps its own radius in step; the redraw
    // is this handler's.
    auto showInPartner = [&] { boxWrites([&] { partner.setText(box.text()); }); };
    switch (d.outlineKind) {
        case TOutlineKind::Circle:
            showInPartner();
            break;
        case TOutlineKind::Polygon:
            showInPartner();
            buildRegularPolygon(d, d.cornerCount, d.radiusMm, 0);
            break;
        case TOutlineKind::Rectangle:
            buildRectangle(d, d.radiusXMm, d.radiusYMm);
            break;
        case TOutlineKind::Polyline: {
            const int s = selectedEntry();
            TOutlineSegment& segment = d.segments[s];
            if (s > 0) {
                TOutlineSegment& before = d.segments[s - 1];
                if (joined(before.x2, before.y2, segment.x1, segment.y1))
                    (x ? before.x2 : before.y2) = v;
            }
            (x ? segment.x1 : segment.y1) = v;
            break;
        }
        case TOutlineKind::Ellipse:
        case TOutlineKind::None:
            break;
    }
    outlineChanged();
}

void FormPage::Edit8Change() {
    endChanged(Axis::X);
}

void FormPage::Edit9Change() {
    endChanged(Axis::Y);
}

void FormPage::endChanged(Axis axis) {
    const bool x = axis == Axis::X;
    TSealDesign& d = ctx_.design;
    if (d.outlineKind == TOutlineKind::None) return;
    const double v = parseDecimal((x ? Edit8 : Edit9).text());

    // Entry 0 is no segment: nothing is joined to it.
    const int s = selectedEntry();
    TOutlineSegment& segment = d.segments[s];
    if (s > 0) {
        TOutlineSegment& after = d.segments[s + 1];
        if (joined(after.x1, after.y1, segment.x2, segment.y2)) (x ? after.x1 : after.y1) = v;
    }
    (x ? segment.x2 : segment.y2) = v;
    outlineChanged();
}

void FormPage::outlineChanged() {
    if (boxWrites_ > 0) {
        redrawAsked_ = true;
        return;
    }
    redrawform();
    if (ctx_.design.outlineSet) ctx_.showr();
}

void FormPage::spinedit2Change() {
    TSealDesign& d = ctx_.design;
    if (d.outlineKind == TOutlineKind::None) return;
    d.cornerCount = spinedit2.value();
    if (d.outlineKind != TOutlineKind::Polyline) return;
    // The boxes' handlers run with the values they show; any change is
    // drawn once.
    if (boxWrites([this] { showSegment(selectedEntry()); })) outlineChanged();
}

void FormPage::SpinEdit1Change() {
    ctx_.design.sizeMm = SpinEdit1.value();
    redrawform();
    ctx_.showr();
}

void FormPage::UpDown6Click(UpDownButton button) {
    incr(Edit6, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::UpDown7Click(UpDownButton button) {
    incr(Edit7, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::UpDown8Click(UpDownButton button) {
    incr(Edit8, stepOf(button), ctx_.design.lastStepValue);
}

void FormPage::UpDown9Click(UpDownButton button) {
    incr(Edit9, stepOf(button), ctx_.design.lastStepValue);
}

}  // namespace velund
