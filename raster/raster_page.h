// RasterPage: the tab page "Создание и редактирование": the seal raster, its
// view, the imprint correction tools, the transforms, the ink colour, the
// sheet placement and undo.
//
// The page owns its controls (public members named as the window names them)
// and the working values no control shows: the undo snapshots and the stroke
// drawn on the view. Every other value has one owner: the raster is Image3's
// bitmap; its size is UpDown22's position (Edit13 shows it); the zoom state is
// SpeedButton17's down state and the window's corner the positions of
// ScrollBar1 and ScrollBar2; the rotation angle is UpDown39's position
// (Edit14 shows it); the ink sliders are TrackBar2..4; the correction
// settings, the ink colour and the sheet values are fields of the design;
// whether a raster was rendered is the render state's `rasterRendered`.
//
// Use:
//  1. construct it over the window's PageContext and the program's private
//     temporary folder (undo snapshots): the controls take their design-time
//     state, are registered and get their handlers;
//  2. startUp() during the window's start-up sequence (the sheet boxes);
//  3. the user's input reaches the controls (through runUserAction, which
//     reports a handler's conversion or I/O error in a message box).
//
// Every finishing tool runs the guard `checkm` ("Создайте печать!"), keeps an
// undo snapshot of the raster before changing it (a snapshot that cannot be
// written abandons the tool with its I/O error), shows its progress in the
// status bar, clears it at the end and refreshes the view with `showim`.
// Handlers are split by group box: raster_page_view.cpp (creation and view),
// raster_page_correction.cpp ("Редактирование печати": the correction tools),
// raster_page_transforms.cpp (transforms and ink colour),
// raster_page_sheet.cpp ("Распечатка"), raster_page_undo.cpp.
#pragma once

#include <functional>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/int_range.h"
#include "controls/panel.h"
#include "controls/ranged_int.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "model/page_context.h"
#include "platform/system/temp_folder.h"
#include "raster/correction.h"
#include "raster/raster_view.h"
#include "raster/snapshots.h"
#include "raster/stroke.h"

namespace velund {

class RasterPage {
  private:
    // Declared first: the buttons below join them.
    ButtonGroup zoomGroup_{true};                   // SpeedButton17 alone, a toggle
    ButtonGroup correctionModeGroup_{false, true};  // SpeedButton28, SpeedButton29

  public:
    static constexpr int kMinSize = 250;
    static constexpr int kMaxSize = 2800;
    static constexpr int kDefaultSize = 1000;
    static constexpr int kMaxAngle = 360;
    static constexpr IntRange kSizeRange{kMinSize, kMaxSize, kDefaultSize};
    static constexpr IntRange kCorrectionLinesRange{kMinCorrectionLines, kMaxCorrectionLines, 1000};
    static constexpr IntRange kBlurToleranceRange{kMinBlurTolerance, kMaxBlurTolerance, 3};
    static constexpr IntRange kAngleRange{-kMaxAngle, kMaxAngle, 0};

    RasterPage(PageContext& ctx, const TempFolder& folder,
               SnapshotCodec codec = SnapshotCodec::bmp24());
    RasterPage(const RasterPage&) = delete;
    RasterPage& operator=(const RasterPage&) = delete;

    // The page's part of the window's start-up: the design's sheet values
    // (10.5, 10, 29.7 and 21 at start-up) written into the X, Y, height and
    // width boxes in this order, whose handlers size the miniature and place
    // the cross.
    void startUp();

    Bitmap& raster() { return Image3.bitmap(); }
    const Bitmap& raster() const { return Image3.bitmap(); }
    UndoSnapshots& snapshots() { return snapshots_; }
    const StrokeRecorder& stroke() const { return stroke_; }
    // ComboBox2's entry; no entry selected acts as "Нет".
    ClickMode clickMode() const;
    // The zoom state and the scroll positions, as the view shows them.
    ViewWindow viewWindow() const;

    // "Распечатать" (SpeedButton18): the window wires its print command here.
    std::function<void()> onPrint;

    // ---- Creation and view ------------------------------------------------
    // The raster (hidden, 16 bits per pixel, blank 1000 × 1000 until the
    // first "Создать") and the view (201 × 201, hidden until then).
    Image Image3;
    Image Image5;
    SpeedButton SpeedButton17;  // "+", zoom toggle
    ScrollBar ScrollBar1;       // horizontal: the window's left edge
    ScrollBar ScrollBar2;       // vertical: the window's top edge
    SpeedButton SpeedButton15;  // "C", centring
    EntryBox Edit13;            // raster size, "Разрешение в пикселях"
    UpDown UpDown22;            // 250..2800, 1000; tied to Edit13 by the handlers
    SpeedButton SpeedButton3;   // "Создать"

    // "Создать": deletes the undo snapshots, checks the outline ("Установите
    // форму!"), sizes the raster to UpDown22's position N (written into
    // Edit13), centres the scroll bars on 0..N - 200, renders the seal at full
    // resolution into the raster and shows it.
    void SpeedButton3Click();
    // Redraws the view from the raster.
    void showim();
    // The view is never shown (the command line): showim() paints nothing.
    void turnOffView() { viewOff_ = true; }
    void SpeedButton17Click();
    void SpeedButton15Click();
    // The change handler of both scroll bars.
    void ScrollBar1Change();
    // Edit13's text as an integer becomes UpDown22's position (kept within
    // 250..2800; the box keeps the typed text until "Создать" writes the size
    // back). Text that is not an integer raises ConversionError.
    void Edit13Change();
    // UpDown22's position is written into Edit13.
    void UpDown22Click(UpDownButton button);

    // ---- "Редактирование печати": correction ----------------------------
    // The direction grid under "Направление", in reading order: SpeedButton27,
    // 26, 25 (top row), 24, 23, 22, 21, 20, 19.
    SpeedButton SpeedButton19, SpeedButton20, SpeedButton21, SpeedButton22, SpeedButton23,
        SpeedButton24, SpeedButton25, SpeedButton26, SpeedButton27;
    SpeedButton SpeedButton28;  // "Размытие", down at start
    SpeedButton SpeedButton29;  // "Неточность"
    EntryBox Edit17;            // "Кол-во линий"
    UpDown UpDown40;            // 1..10000, 1000, tied to Edit17
    EntryBox Edit18;            // "Допуск"
    UpDown UpDown41;            // 1..20, 3, tied to Edit18
    SpeedButton SpeedButton31;  // "Авто. кор."
    ComboBox ComboBox2;         // the click mode: "Нет", "Заливка", "Коррекция"

    // The guard of the finishing tools: true (after "Создайте печать!") while
    // no full-resolution seal has been rendered.
    bool checkm();
    // Correction lines toward `target`. A whole run: `correctionLineCount`
    // lines with progress texts, then the view is refreshed; one line: without
    // progress or refresh. The status is cleared either way. No snapshot: the
    // commands that call it take one.
    enum class CorrectionExtent { OneLine, WholeRun };
    void correction(Point target, CorrectionKind kind, CorrectionExtent extent);
    // A direction button: correction toward its target in the current mode.
    void directionClick(Direction direction);
    void SpeedButton28Click();  // blurMode := true
    void SpeedButton29Click();  // blurMode := false
    // The boxes' numbers, kept within the up-downs' ranges (a number beyond
    // them becomes the nearest bound, which the box then shows), are stored
    // in the design. Text that is not an integer raises ConversionError and
    // leaves the design as it was.
    void Edit17Change();
    void Edit18Change();
    // "Авто. кор.": blur toward a random side or corner, then inaccuracy
    // toward the opposite one.
    void SpeedButton31Click();
    void Image5MouseDown(const MouseEvent& event);
    void Image5MouseMove(const MouseEvent& event);
    void Image5MouseUp(const MouseEvent& event);

    // ---- Transforms and ink colour ----------------------------------------
    SpeedButton SpeedButton30;  // "Повернуть"
    EntryBox Edit14;            // "Угол поворота"
    UpDown UpDown39;            // -360..360, 0, tied to Edit14
    CheckBox CheckBox17;        // "С размытием"
    SpeedButton SpeedButton34;  // "Негатив"
    SpeedButton SpeedButton40;  // "Зеркало"
    TrackBar TrackBar2;         // "R:", 0..255
    TrackBar TrackBar3;         // "G:"
    TrackBar TrackBar4;         // "B:"
    Shape Shape3;               // the ink sample
    SpeedButton SpeedButton33;  // "Выбрать" (label "Цвет")

    // Edit14's text as an integer becomes UpDown39's position (kept within
    // -360..360). Text that is not an integer raises ConversionError.
    void Edit14Change();
    // Rotation by UpDown39's position: nothing at 0; otherwise Edit14 shows
    // the angle, then the guard, the snapshot and the plain or (CheckBox17)
    // ghosted rotation.
    void SpeedButton30Click();
    void SpeedButton34Click();  // negative
    void SpeedButton40Click();  // mirror
    // The change handler of the three sliders: the ink colour, the sample,
    // the cross's pens, the status "R: .., G: .., B: .." and the preview.
    void TrackBar2Change();
    // The colour dialog: on OK the sliders take red, green and blue in this
    // order. When none moves (the smear changed the ink behind them), the
    // slider handler runs once all the same.
    void SpeedButton33Click();

    // ---- "Распечатка" -----------------------------------------------------
    EntryBox LabeledEdit18;  // "Ширина листа в см"
    EntryBox LabeledEdit19;  // "Высота листа в см"
    EntryBox LabeledEdit20;  // "Размещение по X"
    EntryBox LabeledEdit21;  // "Размещение по Y"
    // The step arrows of the four boxes, in the same order.
    UpDown UpDown35, UpDown36, UpDown37, UpDown38;
    Panel Panel7;               // the sheet miniature, "Лист"
    Shape Shape1;               // the cross's vertical line, 1 × 17
    Shape Shape2;               // the cross's horizontal line, 17 × 1
    SpeedButton SpeedButton18;  // "Распечатать"
    CheckBox CheckBox16;        // "EX-метод", read by the print command

    // Sheet width and height typed: the number, at least 1, is stored and
    // shown, and the miniature takes the sheet's proportions.
    void LabeledEdit18Change();
    void LabeledEdit19Change();
    // Position typed: the number, at least 0, is stored and shown; the cross
    // moves. No upper limit.
    void LabeledEdit20Change();
    void LabeledEdit21Change();
    // The step arrows: incr3 on the matching box.
    void UpDown35Click(UpDownButton button);
    void UpDown36Click(UpDownButton button);
    void UpDown37Click(UpDownButton button);
    void UpDown38Click(UpDownButton button);
    // A click on the miniature sets the position it points at, rounded to two
    // decimals, through the boxes.
    void Panel7MouseUp(const MouseEvent& event);
    // The miniature changed size: a position beyond the sheet is pulled back
    // to its edge; the cross moves.
    void Panel7Resize();
    // Places the cross.
    void showcr();

    // ---- Undo ---------------------------------------------------------------
    SpeedButton SpeedButton32;  // "Undo": visible while a snapshot exists

    // Takes back the last change of the raster.
    void SpeedButton32Click();

  private:
    void registerControls();
    void wireHandlers();

    // Keeps the raster as an undo snapshot; throws SnapshotError (nothing
    // kept) when the file cannot be written.
    void keepSnapshot();
    void updateUndoButton();
    // The raster changed: its observers and the view are told.
    void rasterChanged();

    int correctionLines() const;
    int blurTolerance() const;
    void recordStrokePoint(int x, int y);
    void fillAt(Point p);
    void strokeCorrection();

    void sheetSideTyped(EntryBox& box, double& side);
    void placeTyped(EntryBox& box, double& place);
    void sizeMiniature();

    PageContext& ctx_;
    UndoSnapshots snapshots_;
    StrokeRecorder stroke_;
    bool viewOff_ = false;
};

}  // namespace velund
