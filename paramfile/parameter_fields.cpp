#include "paramfile/parameter_fields.h"

#include <cmath>
#include <set>
#include <string>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/panel.h"
#include "controls/ranged_int.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "platform/pixels/bmp.h"
#include "platform/text/numbers.h"
#include "platform/text/rtf.h"

namespace velund {

namespace {

using Fields = std::vector<ParameterField>;
using Section = ParameterSection;

template <class T>
T* control(const ParameterTarget& t, const std::string& name) {
    return dynamic_cast<T*>(t.registry.find(name));
}

std::int64_t integer(const StagedValue& v) {
    return std::get<std::int64_t>(v);
}
double real(const StagedValue& v) {
    return std::get<double>(v);
}
bool flag(const StagedValue& v) {
    return std::get<bool>(v);
}

// ---- Typed fields of the fixed tail ------------------------------------------

// A field of the model that is an int32 in the file.
void addInt32(Fields& f, Section s, std::string name,
              std::function<std::int64_t(const ParameterTarget&)> get,
              std::function<void(ParameterTarget&, std::int64_t)> set) {
    f.push_back({std::move(name), s, 4,
                 [get](ByteWriter& w, const ParameterTarget& t) {
                     w.int32(static_cast<std::int32_t>(get(t)));
                 },
                 [](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     return std::int64_t{r.int32()};
                 },
                 [set](const StagedValue& v, ParameterTarget& t) { set(t, integer(v)); }});
}

// An 8-bit model value written as an int32; `limit` refuses a value the
// model cannot hold.
void addByte(Fields& f, std::string name, int min, int max,
             std::function<std::int64_t(const ParameterTarget&)> get,
             std::function<void(ParameterTarget&, std::int64_t)> set) {
    f.push_back({name, Section::H, 4,
                 [get](ByteWriter& w, const ParameterTarget& t) {
                     w.byteInInt32(static_cast<std::uint8_t>(get(t)));
                 },
                 [name, min, max](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     const int v = r.byteInInt32();
                     if (v < min || v > max)
                         throw ReadError("Invalid value " + std::to_string(v) + " of " + name);
                     return std::int64_t{v};
                 },
                 [set](const StagedValue& v, ParameterTarget& t) { set(t, integer(v)); }});
}

// A float64 read from a file: a saved design holds only finite numbers.
double finiteNumber(ByteReader& r, const std::string& name) {
    const double v = r.float64();
    if (!std::isfinite(v)) throw ReadError("Invalid number in " + name);
    return v;
}

void addFloat(Fields& f, Section s, std::string name,
              std::function<double(const ParameterTarget&)> get,
              std::function<void(ParameterTarget&, double)> set) {
    f.push_back({name, s, 8, [get](ByteWriter& w, const ParameterTarget& t) { w.float64(get(t)); },
                 [name](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     return finiteNumber(r, name);
                 },
                 [set](const StagedValue& v, ParameterTarget& t) { set(t, real(v)); }});
}

void addFlag(Fields& f, Section s, std::string name,
             std::function<bool(const ParameterTarget&)> get,
             std::function<void(ParameterTarget&, bool)> set) {
    f.push_back(
        {std::move(name), s, 1, [get](ByteWriter& w, const ParameterTarget& t) { w.flag(get(t)); },
         [](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue { return r.flag(); },
         [set](const StagedValue& v, ParameterTarget& t) { set(t, flag(v)); }});
}

// Bytes written as zeros and skipped on reading.
void addReserved(Fields& f, Section s, std::string name, std::size_t bytes) {
    f.push_back({std::move(name), s, bytes,
                 [bytes](ByteWriter& w, const ParameterTarget&) { w.zeros(bytes); },
                 [bytes](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     r.skip(bytes);
                     return std::monostate{};
                 },
                 [](const StagedValue&, ParameterTarget&) {}});
}

// ---- Section A: the outline segments --------------------------------------------

void addSegments(Fields& f) {
    f.push_back({"TSealDesign.segmentCount", Section::A, 0,
                 [](ByteWriter& w, const ParameterTarget& t) {
                     const int n = t.design.segmentCount;
                     if (n < 0 || n > kMaxStoredSegments)
                         throw ReadError("An outline of more than 996 segments cannot be saved");
                     w.int32(n);
                 },
                 [](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     const std::int32_t n = r.int32();
                     if (n < 0 || n > kMaxStoredSegments)
                         throw ReadError("Invalid segment count " + std::to_string(n));
                     return std::int64_t{n};
                 },
                 [](const StagedValue& v, ParameterTarget& t) {
                     t.design.segmentCount = static_cast<std::int32_t>(integer(v));
                 }});
    f.push_back({"TSealDesign.segments", Section::A, 0,
                 [](ByteWriter& w, const ParameterTarget& t) {
                     for (int i = 0; i <= t.design.segmentCount + 4; ++i) {
                         const TOutlineSegment& s = t.design.segments[static_cast<std::size_t>(i)];
                         w.float64(s.x1);
                         w.float64(s.y1);
                         w.float64(s.x2);
                         w.float64(s.y2);
                     }
                 },
                 [](ByteReader& r, const std::vector<StagedValue>& earlier) -> StagedValue {
                     const auto n = integer(earlier.back());
                     std::vector<TOutlineSegment> segments(static_cast<std::size_t>(n + 5));
                     for (TOutlineSegment& s : segments) {
                         s.x1 = finiteNumber(r, "TSealDesign.segments");
                         s.y1 = finiteNumber(r, "TSealDesign.segments");
                         s.x2 = finiteNumber(r, "TSealDesign.segments");
                         s.y2 = finiteNumber(r, "TSealDesign.segments");
                     }
                     return segments;
                 },
                 [](const StagedValue& v, ParameterTarget& t) {
                     // The entries the file does not hold are cleared, so a
                     // design read is the design saved, also where unused.
                     const auto& segments = std::get<std::vector<TOutlineSegment>>(v);
                     for (std::size_t i = 0; i < t.design.segments.size(); ++i)
                         t.design.segments[i] =
                             i < segments.size() ? segments[i] : TOutlineSegment{};
                 }});
}

// ---- Section B: pictures and editors -------------------------------------------

StagedValue readBmpBlock(ByteReader& r) {
    return BmpBlock{r.block()};
}

void addBitmap(Fields& f, std::string name, std::function<Bitmap&(TSealDesign&)> bitmap) {
    f.push_back({std::move(name), Section::B, 0,
                 [bitmap](ByteWriter& w, const ParameterTarget& t) {
                     const std::vector<std::uint8_t> bmp = writeBmp(bitmap(t.design));
                     w.block(
                         std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));
                 },
                 [](ByteReader& r, const std::vector<StagedValue>&) { return readBmpBlock(r); },
                 [bitmap](const StagedValue& v, ParameterTarget& t) {
                     bitmap(t.design) = std::get<Bitmap>(v);
                 }});
}

// A loaded editor puts its caret at position 30000, the end of any shorter text.
constexpr std::size_t kCaretAfterLoad = 30000;

void addEditor(Fields& f, const std::string& name) {
    f.push_back({name, Section::B, 0,
                 [name](ByteWriter& w, const ParameterTarget& t) {
                     const RichEdit* editor = control<RichEdit>(t, name);
                     w.block(editor ? editor->saveRtf() : writeRtf(RichTextDocument()));
                 },
                 [](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     return std::make_shared<const RichTextDocument>(readRtf(r.block()));
                 },
                 [name](const StagedValue& v, ParameterTarget& t) {
                     RichEdit* editor = control<RichEdit>(t, name);
                     if (!editor) return;
                     const RichTextDocument& document = *std::get<StagedDocument>(v);
                     if (editor->document() == document) {
                         // The content it shows: its views are told nothing,
                         // its handler runs as for any load.
                         editor->setSel(kCaretAfterLoad, 0);
                         if (editor->onChange) editor->onChange();
                         return;
                     }
                     editor->setDocument(document);
                     editor->setSel(kCaretAfterLoad, 0);
                 }});
}

// ---- Section C: texts of boxes -------------------------------------------------

// A number written under another decimal separator ("0,2" where '.' is
// used) is read as the same number; a text that is a number in neither form
// raises the conversion error. An empty box stays empty.
std::string numberText(const std::string& text) {
    if (text.empty()) return text;
    try {
        parseDecimal(text);
        return text;
    } catch (const ConversionError&) {
        std::string swapped = text;
        for (char& c : swapped) {
            if (c == ',')
                c = '.';
            else if (c == '.')
                c = ',';
        }
        if (swapped.find(decimalSeparator()) != std::string::npos) {
            try {
                parseDecimal(swapped);
                return swapped;
            } catch (const ConversionError&) {
            }
        }
        throw;
    }
}

// What a box's text holds. A box without a change handler that parses it
// (the size boxes Edit12 and Edit16, the angle, lines and tolerance boxes
// Edit14, Edit17 and Edit18, read only when their tool runs) takes any
// text; a number in it written with the other separator is still turned
// into this one's.
enum class BoxText { Words, Number, Integer, AnyNumber };

std::string anyNumberText(const std::string& text) {
    try {
        return numberText(text);
    } catch (const ConversionError&) {
        return text;
    }
}

void addText(Fields& f, const std::string& name, BoxText kind) {
    f.push_back(
        {name, Section::C, 0,
         [name](ByteWriter& w, const ParameterTarget& t) {
             if (auto* box = control<EntryBox>(t, name))
                 w.shortString(box->text());
             else if (auto* combo = control<ComboBox>(t, name))
                 w.shortString(combo->text());
             else
                 w.shortString("");
         },
         [kind](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
             std::string text = r.shortString();
             if (kind == BoxText::AnyNumber) return anyNumberText(text);
             try {
                 if (kind == BoxText::Number) return numberText(text);
                 if (kind == BoxText::Integer && !text.empty()) parseInteger(text);
             } catch (const ConversionError&) {
                 return RefusedText{text, kind == BoxText::Integer};
             }
             return text;
         },
         [name](const StagedValue& v, ParameterTarget& t) {
             if (const auto* refused = std::get_if<RefusedText>(&v)) {
                 const auto* box = control<EntryBox>(t, name);
                 t.skipped.push_back({box ? box->title() : name, refused->text, refused->integer});
                 return;
             }
             const std::string& text = std::get<std::string>(v);
             if (auto* combo = control<ComboBox>(t, name)) {
                 combo->setText(text);
             } else if (auto* box = control<EntryBox>(t, name)) {
                 try {
                     box->setText(text);
                 } catch (const ConversionError&) {
                     // The box shows the text; the model value
                     // comes with the model's own section.
                 }
             }
         }});
}

// ---- Sections D to F: control states --------------------------------------------

void addCheckBox(Fields& f, const std::string& name) {
    addFlag(
        f, Section::D, name,
        [name](const ParameterTarget& t) {
            const auto* box = control<CheckBox>(t, name);
            return box && box->checked();
        },
        [name](ParameterTarget& t, bool on) {
            if (auto* box = control<CheckBox>(t, name)) box->setChecked(on);
        });
}

void addSpeedButton(Fields& f, const std::string& name) {
    addFlag(
        f, Section::E, name,
        [name](const ParameterTarget& t) {
            const auto* button = control<SpeedButton>(t, name);
            return button && button->down();
        },
        [name](ParameterTarget& t, bool down) {
            // Only a grouped button can be down; none runs its handler. In a
            // pair where one button is always down, that button is not
            // released: it stays down until the other one goes down.
            auto* button = control<SpeedButton>(t, name);
            if (!button || !button->group()) return;
            if (!down && button->down() && button->group()->alwaysOneDown()) return;
            button->setDown(down);
        });
}

void addSpinEdit(Fields& f, const std::string& name) {
    addInt32(
        f, Section::F, name,
        [name](const ParameterTarget& t) -> std::int64_t {
            // The number the box shows, as it shows it.
            const auto* spin = control<SpinEdit>(t, name);
            if (!spin) return 0;
            try {
                return parseInteger(spin->text());
            } catch (const ConversionError&) {
                return spin->min();
            }
        },
        [name](ParameterTarget& t, std::int64_t v) {
            // The value as stored: the box's range is not stored, and the
            // outline read later sets it (a polyline's segment spinner shows
            // 0 while its range is 1..n).
            auto* spin = control<SpinEdit>(t, name);
            if (!spin) return;
            try {
                spin->setText(std::to_string(v));
            } catch (const ConversionError&) {
            }
        });
}

void addPanel(Fields& f, const std::string& name) {
    addInt32(
        f, Section::F, name + ".Color",
        [name](const ParameterTarget& t) -> std::int64_t {
            const auto* panel = control<Panel>(t, name);
            return panel ? static_cast<std::int32_t>(panel->color()) : 0;
        },
        [name](ParameterTarget& t, std::int64_t v) {
            if (auto* panel = control<Panel>(t, name)) panel->setColor(static_cast<Color>(v));
        });
    addInt32(
        f, Section::F, name + ".Font.Color",
        [name](const ParameterTarget& t) -> std::int64_t {
            const auto* panel = control<Panel>(t, name);
            return panel ? static_cast<std::int32_t>(panel->fontColor()) : 0;
        },
        [name](ParameterTarget& t, std::int64_t v) {
            if (auto* panel = control<Panel>(t, name)) panel->setFontColor(static_cast<Color>(v));
        });
}

void addTrackBar(Fields& f, const std::string& name) {
    addInt32(
        f, Section::F, name,
        [name](const ParameterTarget& t) -> std::int64_t {
            const auto* bar = control<TrackBar>(t, name);
            return bar ? bar->position() : 0;
        },
        [name](ParameterTarget& t, std::int64_t v) {
            if (auto* bar = control<TrackBar>(t, name)) bar->setPosition(static_cast<int>(v));
        });
}

void addUpDown(Fields& f, const std::string& name) {
    f.push_back({name, Section::F, 4,
                 [name](ByteWriter& w, const ParameterTarget& t) {
                     const auto* upDown = control<UpDown>(t, name);
                     w.position(static_cast<std::int16_t>(upDown ? upDown->position() : 0));
                 },
                 [](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     return std::int64_t{r.position()};
                 },
                 [name](const StagedValue& v, ParameterTarget& t) {
                     auto* upDown = control<UpDown>(t, name);
                     if (!upDown) return;
                     try {
                         upDown->setPosition(static_cast<int>(integer(v)));
                     } catch (const ConversionError&) {
                         // The tied box rejected the text; it shows it all the same.
                     }
                 }});
}

// ---- Section G: the rows -----------------------------------------------------------

constexpr std::size_t kRowRecordSize = 72;

void writeRow(ByteWriter& w, const TLineParams& row) {
    w.raw(std::string(1, static_cast<char>(row.starKind)));
    w.zeros(7);
    w.float64(row.underline.thicknessMm);
    w.int32(row.underline.count);
    w.flag(row.underline.uniform);
    w.flag(row.underline.perSide);
    w.zeros(2);
    w.int32(row.charWidthPct);
    w.int32(row.charHeightPct);
    w.int32(row.position);
    w.zeros(4);
    w.float64(row.topMarginMm);
    w.float64(row.bottomMarginMm);
    w.flag(row.underlineOfPictures);
    w.flag(row.inversion);
    w.zeros(2);
    w.int32(row.shiftPct);
    w.int32(static_cast<std::int32_t>(row.underlineColor));
    w.zeros(4);
}

TLineParams readRow(ByteReader& r) {
    TLineParams row;
    row.starKind = static_cast<std::uint8_t>(r.raw(1)[0]);
    r.skip(7);
    row.underline.thicknessMm = finiteNumber(r, "TSealDesign.rows");
    row.underline.count = r.int32();
    row.underline.uniform = r.flag();
    row.underline.perSide = r.flag();
    r.skip(2);
    row.charWidthPct = r.int32();
    row.charHeightPct = r.int32();
    row.position = r.int32();
    r.skip(4);
    row.topMarginMm = finiteNumber(r, "TSealDesign.rows");
    row.bottomMarginMm = finiteNumber(r, "TSealDesign.rows");
    row.underlineOfPictures = r.flag();
    row.inversion = r.flag();
    r.skip(2);
    row.shiftPct = r.int32();
    row.underlineColor = static_cast<Color>(r.int32());
    r.skip(4);
    return row;
}

void addRows(Fields& f) {
    f.push_back({"TSealDesign.rows", Section::G, kRowRecordSize * kRowCount,
                 [](ByteWriter& w, const ParameterTarget& t) {
                     for (const TLineParams& row : t.design.rows)
                         writeRow(w, row);
                 },
                 [](ByteReader& r, const std::vector<StagedValue>&) -> StagedValue {
                     std::vector<TLineParams> rows;
                     for (int i = 0; i < kRowCount; ++i)
                         rows.push_back(readRow(r));
                     return rows;
                 },
                 [](const StagedValue& v, ParameterTarget& t) {
                     const auto& rows = std::get<std::vector<TLineParams>>(v);
                     for (int i = 1; i <= kRowCount; ++i)
                         t.design.rows[i] = rows[static_cast<std::size_t>(i - 1)];
                 }});
}

// ---- Section H: model values ---------------------------------------------------------

// A plain value of the design record, stored under "TSealDesign." + name.
template <class T>
void designInt(Fields& f, const char* name, T TSealDesign::*field) {
    addInt32(
        f, Section::H, std::string("TSealDesign.") + name,
        [field](const ParameterTarget& t) -> std::int64_t { return t.design.*field; },
        [field](ParameterTarget& t, std::int64_t v) { t.design.*field = static_cast<T>(v); });
}

void designFloat(Fields& f, Section section, const char* name, double TSealDesign::*field) {
    addFloat(
        f, section, std::string("TSealDesign.") + name,
        [field](const ParameterTarget& t) { return t.design.*field; },
        [field](ParameterTarget& t, double v) { t.design.*field = v; });
}

void designFlag(Fields& f, const char* name, bool TSealDesign::*field) {
    addFlag(
        f, Section::H, std::string("TSealDesign.") + name,
        [field](const ParameterTarget& t) { return t.design.*field; },
        [field](ParameterTarget& t, bool v) { t.design.*field = v; });
}

void addModelValues(Fields& f) {
    addByte(
        f, "render.rowNumber", 0, 255, [](const ParameterTarget& t) { return t.render.rowNumber; },
        [](ParameterTarget& t, std::int64_t v) {
            t.render.rowNumber = static_cast<std::uint8_t>(v);
        });
    addByte(
        f, "TSealDesign.currentRow", 1, kRowCount,
        [](const ParameterTarget& t) { return t.design.currentRow; },
        [](ParameterTarget& t, std::int64_t v) {
            t.design.currentRow = static_cast<std::uint8_t>(v);
        });
    addByte(
        f, "TSealDesign.outlineKind", 0, 5,
        [](const ParameterTarget& t) { return static_cast<std::int64_t>(t.design.outlineKind); },
        [](ParameterTarget& t, std::int64_t v) {
            t.design.outlineKind = static_cast<TOutlineKind>(v);
        });
    // 1 selects the upper editor and any other value the lower one; the
    // value is kept as stored.
    addByte(
        f, "TSealDesign.activeEditor", 0, 255,
        [](const ParameterTarget& t) { return t.design.activeEditor; },
        [](ParameterTarget& t, std::int64_t v) {
            t.design.activeEditor = static_cast<std::uint8_t>(v);
        });
    designInt(f, "inkColor", &TSealDesign::inkColor);
    designInt(f, "centerCharHeightPct", &TSealDesign::centerCharHeightPct);
    designInt(f, "centerCharWidthPct", &TSealDesign::centerCharWidthPct);
    addReserved(f, Section::H, "reserved int32", 4);
    designInt(f, "frameCountCopy", &TSealDesign::frameCountCopy);
    designInt(f, "frameColor", &TSealDesign::frameColor);
    designInt(f, "cornerCount", &TSealDesign::cornerCount);
    designInt(f, "editorRadiusXPx", &TSealDesign::editorRadiusXPx);
    designInt(f, "editorRadiusYPx", &TSealDesign::editorRadiusYPx);
    designInt(f, "editorRadiusPx", &TSealDesign::editorRadiusPx);
    designInt(f, "sizeMm", &TSealDesign::sizeMm);
    addInt32(
        f, Section::H, "TSealDesign.currentPicture",
        [](const ParameterTarget& t) -> std::int64_t { return t.design.currentPicture; },
        [](ParameterTarget& t, std::int64_t v) {
            // A picture number outside 1..5 shows picture 1.
            t.design.currentPicture = v >= 1 && v <= kCenterPictureCount ? static_cast<int>(v) : 1;
        });
    designInt(f, "editorMouseX", &TSealDesign::editorMouseX);
    designInt(f, "editorMouseY", &TSealDesign::editorMouseY);
    addFlag(
        f, Section::H, "render.fullResolution",
        [](const ParameterTarget& t) { return t.render.fullResolution; },
        [](ParameterTarget& t, bool v) { t.render.fullResolution = v; });
    // The font bar's guard is set only while the bar is being filled; a file
    // never leaves it set.
    addFlag(
        f, Section::H, "fontControlsUpdating",
        [](const ParameterTarget& t) { return t.fontControlsUpdating; },
        [](ParameterTarget&, bool) {});
    designFlag(f, "autoDistribution", &TSealDesign::autoDistribution);
    designFlag(f, "minimalMargin", &TSealDesign::minimalMargin);
    addFlag(
        f, Section::H, "render.reversedLine",
        [](const ParameterTarget& t) { return t.render.reversedLine; },
        [](ParameterTarget& t, bool v) { t.render.reversedLine = v; });
    addReserved(f, Section::H, "reserved flag", 1);
    designFlag(f, "polylineOpenSegment", &TSealDesign::polylineOpenSegment);
    designFlag(f, "polylineDrawing", &TSealDesign::polylineDrawing);
    designFlag(f, "outlineSet", &TSealDesign::outlineSet);
    designFlag(f, "splitBySides", &TSealDesign::splitBySides);
    designFlag(f, "blurMode", &TSealDesign::blurMode);
    designFloat(f, Section::H, "placeXCm", &TSealDesign::placeXCm);
    designFloat(f, Section::H, "placeYCm", &TSealDesign::placeYCm);
    designFloat(f, Section::H, "sheetWidthCm", &TSealDesign::sheetWidthCm);
    designFloat(f, Section::H, "sheetHeightCm", &TSealDesign::sheetHeightCm);
    designFloat(f, Section::H, "centerCharGapMm", &TSealDesign::centerCharGapMm);
    designFloat(f, Section::H, "centerLineGapMm", &TSealDesign::centerLineGapMm);
    designFloat(f, Section::H, "outlineLineMm", &TSealDesign::outlineLineMm);
    designFloat(f, Section::H, "innerRadiusMm", &TSealDesign::innerRadiusMm);
    designFloat(f, Section::H, "centerMmPerPt", &TSealDesign::centerMmPerPt);
    designFloat(f, Section::H, "edgeMmPerPt", &TSealDesign::edgeMmPerPt);
    addFloat(
        f, Section::H, "render.pathLengthMm",
        [](const ParameterTarget& t) { return t.render.pathLengthMm; },
        [](ParameterTarget& t, double v) { t.render.pathLengthMm = v; });
    designFloat(f, Section::H, "charIntervalMm", &TSealDesign::charIntervalMm);
    designFloat(f, Section::H, "frameThicknessMmCopy", &TSealDesign::frameThicknessMmCopy);
    designFloat(f, Section::H, "lastStepValue", &TSealDesign::lastStepValue);
    designFloat(f, Section::H, "frameLine1Mm", &TSealDesign::frameLine1Mm);
    designFloat(f, Section::H, "frameLine2Mm", &TSealDesign::frameLine2Mm);
    designFloat(f, Section::H, "frameGapMm", &TSealDesign::frameGapMm);
    designFloat(f, Section::H, "radiusMm", &TSealDesign::radiusMm);
    designFloat(f, Section::H, "radiusXMm", &TSealDesign::radiusXMm);
    designFloat(f, Section::H, "radiusYMm", &TSealDesign::radiusYMm);
}

// ---- Section I: pictures and the picture frame ----------------------------------------

// One value of each of the five centre pictures, stored as
// "pictures[n]." + name through `add` (addFloat, addInt32, addFlag).
template <class Stored, class T, class Add>
void eachPicture(Fields& f, const char* name, T TCenterPicture::*member, Add add) {
    for (int n = 1; n <= kCenterPictureCount; ++n) {
        add(
            f, Section::I, "pictures[" + std::to_string(n) + "]." + name,
            [n, member](const ParameterTarget& t) -> Stored {
                return t.design.pictures[n].*member;
            },
            [n, member](ParameterTarget& t, Stored v) {
                t.design.pictures[n].*member = static_cast<T>(v);
            });
    }
}

void addPictureValues(Fields& f) {
    eachPicture<double>(f, "offsetXMm", &TCenterPicture::offsetXMm, addFloat);
    eachPicture<double>(f, "offsetYMm", &TCenterPicture::offsetYMm, addFloat);
    eachPicture<std::int64_t>(f, "color", &TCenterPicture::color, addInt32);
    eachPicture<std::int64_t>(f, "colorAtLoad", &TCenterPicture::colorAtLoad, addInt32);
    eachPicture<std::int64_t>(f, "widthPct", &TCenterPicture::widthPct, addInt32);
    eachPicture<std::int64_t>(f, "heightPct", &TCenterPicture::heightPct, addInt32);
    eachPicture<bool>(f, "inCenter", &TCenterPicture::inCenter, addFlag);
    eachPicture<bool>(f, "autoSize", &TCenterPicture::autoSize, addFlag);
    addFloat(
        f, Section::I, "TSealDesign.pictureFrame.thicknessMm",
        [](const ParameterTarget& t) { return t.design.pictureFrame.thicknessMm; },
        [](ParameterTarget& t, double v) { t.design.pictureFrame.thicknessMm = v; });
    addInt32(
        f, Section::I, "TSealDesign.pictureFrame.count",
        [](const ParameterTarget& t) -> std::int64_t { return t.design.pictureFrame.count; },
        [](ParameterTarget& t, std::int64_t v) {
            t.design.pictureFrame.count = static_cast<std::int32_t>(v);
        });
    addFlag(
        f, Section::I, "TSealDesign.pictureFrame.uniform",
        [](const ParameterTarget& t) { return t.design.pictureFrame.uniform; },
        [](ParameterTarget& t, bool v) { t.design.pictureFrame.uniform = v; });
    addFlag(
        f, Section::I, "TSealDesign.pictureFrame.perSide",
        [](const ParameterTarget& t) { return t.design.pictureFrame.perSide; },
        [](ParameterTarget& t, bool v) { t.design.pictureFrame.perSide = v; });
    addReserved(f, Section::I, "TSealDesign.pictureFrame reserved", 2);
}

Fields buildFields() {
    Fields f;
    addSegments(f);

    for (int n = 1; n <= kCenterPictureCount; ++n)
        addBitmap(f, "pictures[" + std::to_string(n) + "].bitmap",
                  [n](TSealDesign& d) -> Bitmap& { return d.pictures[n].bitmap; });
    for (int r = 1; r <= kRowCount; ++r)
        addBitmap(f, "underlineBitmaps[" + std::to_string(r) + "]",
                  [r](TSealDesign& d) -> Bitmap& { return d.underlineBitmaps[r]; });
    for (const char* editor : {"Editor1", "Editor2", "editorc"})
        addEditor(f, editor);

    addText(f, "ComboBox1", BoxText::Words);
    addText(f, "fontnamec", BoxText::Words);
    addText(f, "FontName", BoxText::Words);
    addText(f, "Fontsizec", BoxText::Integer);
    addText(f, "FontSize", BoxText::Integer);
    // Percentages, counts, pixels and degrees are whole numbers; the star
    // sample shows a character.
    const std::set<int> integerLabeled = {3, 4, 6, 7, 9, 10, 11, 12};
    for (int i = 1; i <= 21; ++i)
        addText(f, "LabeledEdit" + std::to_string(i),
                i == 8                        ? BoxText::Words
                : integerLabeled.count(i) > 0 ? BoxText::Integer
                                              : BoxText::Number);
    const std::set<int> integerEdits = {5, 13};
    const std::set<int> unparsedEdits = {12, 14, 16, 17, 18};
    for (int i = 1; i <= 18; ++i)
        addText(f, "Edit" + std::to_string(i),
                unparsedEdits.count(i) > 0  ? BoxText::AnyNumber
                : integerEdits.count(i) > 0 ? BoxText::Integer
                                            : BoxText::Number);

    for (int i = 1; i <= 14; ++i)
        addCheckBox(f, "CheckBox" + std::to_string(i));

    addSpeedButton(f, "BoldButton");
    addSpeedButton(f, "ItalicButton");
    for (int i = 1; i <= 35; ++i)
        addSpeedButton(f, "SpeedButton" + std::to_string(i));

    addSpinEdit(f, "SpinEdit1");
    addSpinEdit(f, "spinedit2");
    for (int i = 1; i <= 7; ++i)
        addPanel(f, "Panel" + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        addTrackBar(f, "TrackBar" + std::to_string(i));
    for (int i = 2; i <= 9; ++i)
        addUpDown(f, "UpDown" + std::to_string(i));
    addUpDown(f, "UpDown9");  // a second slot; it is read last and wins
    for (int i = 10; i <= 41; ++i)
        addUpDown(f, "UpDown" + std::to_string(i));

    addRows(f);
    addModelValues(f);
    addPictureValues(f);
    return f;
}

}  // namespace

const std::vector<ParameterField>& parameterFields() {
    static const std::vector<ParameterField> fields = buildFields();
    return fields;
}

}  // namespace velund
