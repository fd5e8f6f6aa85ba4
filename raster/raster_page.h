// RasterPage: the raster, its view and the finishing tools of the page
// "Создание и редактирование", as the main window model drives them.
//
// The page owns the raster (16 bits per pixel, blank 1000 × 1000 until the
// first "Создать"), the view, the size and angle boxes, the click mode and the
// stroke. The design values it works with (the correction settings and the
// ink colour, which the smear and the fill use and the smear writes) are
// passed to each call. The algorithms live in their own files
// (correction.h, rotation.h, negative_mirror.h); this class adds what every
// command shares:
//  1. the guard `checkm` ("Создайте печать!") where a command needs a raster;
//  2. an undo snapshot of the raster before the command changes it (a
//     snapshot that cannot be written abandons the command with its I/O
//     message);
//  3. the progress texts, enabled for the command and cleared at its end;
//  4. `showim`, the view's refresh, after the raster changed.
#pragma once

#include <functional>
#include <string>

#include "platform/pixels/bitmap.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"
#include "raster/correction.h"
#include "raster/int_box.h"
#include "raster/messages.h"
#include "raster/raster_view.h"
#include "raster/snapshots.h"
#include "raster/stroke.h"

namespace velund {

// Renders the design at full resolution into the given bitmap, which has the
// raster's size; it fills the background itself.
using RenderFn = std::function<void(Bitmap&)>;

struct RasterServices {
    MessageSink& messages;
    ProgressReporter& progress;
    RandomGenerator& random;
    UndoSnapshots& snapshots;
};

enum class CreateResult {
    Created,
    SnapshotsNotDeleted,  // a snapshot file could not be deleted: I/O message shown
    OutlineNotReady,      // "Установите форму!" shown
};

class RasterPage {
  public:
    static constexpr int kMinSize = 250;
    static constexpr int kMaxSize = 2800;
    static constexpr int kDefaultSize = 1000;

    explicit RasterPage(RasterServices services);

    const Bitmap& raster() const { return raster_; }
    // Set once a full-resolution render has started.
    bool rasterRendered() const { return rasterRendered_; }
    const RasterView& view() const { return view_; }
    // The undo button (SpeedButton32): visible while a snapshot exists.
    bool undoVisible() const { return services_.snapshots.count() > 0; }

    // Raster size box and up-down (Edit13, UpDown22: 250..2800, 1000).
    TiedIntBox& sizeBox() { return sizeBox_; }
    // Rotation angle box and up-down (Edit14, UpDown39: -360..360, 0).
    TiedIntBox& angleBox() { return angleBox_; }
    // "С размытием" (CheckBox17).
    bool ghostedRotation = false;
    // The click mode of the view (ComboBox2).
    ClickMode clickMode = ClickMode::None;
    const StrokeRecorder& stroke() const { return stroke_; }

    // "Создать": deletes the undo snapshots, checks the outline, sizes the
    // raster to the size box's position N, centres the scroll bars, renders
    // and shows the raster.
    CreateResult SpeedButton3Click(bool outlineReady, const RenderFn& render);

    void showim() { view_.showim(raster_); }
    void SpeedButton17Click(bool down) { view_.SpeedButton17Click(down, raster_); }
    void SpeedButton15Click() { view_.SpeedButton15Click(raster_); }
    void ScrollBar1Change(ScrollAxis axis, int position) {
        view_.setScrollPosition(axis, position, raster_);
    }
    void Edit13Change(std::string text) { sizeBox_.setText(std::move(text), services_.messages); }
    void UpDown22Click(int step) { sizeBox_.click(step, services_.messages); }

    bool checkm() { return velund::checkm(rasterRendered_, services_.messages); }

    // Correction lines toward (x0, y0). wholeRun: `correctionLineCount` lines
    // with progress texts, then the view is refreshed; otherwise exactly one
    // line without progress and without refresh. The status is cleared at
    // the end either way. No snapshot: the commands below take it.
    void correction(int x0, int y0, bool wholeRun, bool blur, const CorrectionSettings& settings,
                    Color& inkColor);

    // A direction button (SpeedButton19 to SpeedButton27).
    void directionClick(Direction direction, const CorrectionSettings& settings, Color& inkColor);
    // "Авто. кор." (SpeedButton31): blur toward a random side or corner, then
    // inaccuracy toward the opposite one.
    void SpeedButton31Click(const CorrectionSettings& settings, Color& inkColor);

    // Mouse events on the view at view pixel (x, y).
    void Image5MouseDown(int x, int y, MouseState state);
    void Image5MouseMove(int x, int y, MouseState state);
    void Image5MouseUp(int x, int y, const CorrectionSettings& settings, Color& inkColor);

    // "Повернуть" (SpeedButton30) by the angle box's position.
    void SpeedButton30Click();
    // "Негатив" (SpeedButton34).
    void SpeedButton34Click();
    // "Зеркало" (SpeedButton40).
    void SpeedButton40Click();
    // "Undo" (SpeedButton32): takes back the last change of the raster.
    // False when there was nothing to take back or the snapshot could not be
    // read (its I/O message shown).
    bool SpeedButton32Click();

  private:
    // Keeps the raster as an undo snapshot; false (message shown) on failure.
    bool keepSnapshot();
    void recordStrokePoint(int x, int y);
    void fillAt(Point p, Color inkColor);
    void strokeCorrection(const CorrectionSettings& settings, Color& inkColor);

    RasterServices services_;
    Bitmap raster_;
    bool rasterRendered_ = false;
    RasterView view_;
    TiedIntBox sizeBox_{kMinSize, kMaxSize, kDefaultSize};
    TiedIntBox angleBox_{-360, 360, 0};
    StrokeRecorder stroke_;
};

}  // namespace velund
