// FormPage: the tab page "Форма" of the main window, headless: the outline
// editor (group "Макет формы") and the frame settings (group "Параметры
// рамки").
//
// The page owns its controls under the names the window gives them,
// registers every one with the context's registry and wires their handlers.
// The design values live in ctx.design, the control states in the controls.
// A handler reads every number it needs before it changes anything: text
// that is not a number raises ConversionError out of the handler (the
// window's runUserAction reports it) and leaves the design as it was.
//
// Call order for the window:
//  1. construct the page over the window's context: the controls take their
//     design-time state; the boxes the start-up sequence writes (Edit1 …
//     Edit7) are empty, so those writes run the handlers;
//  2. the start-up sequence writes those boxes through the registry, sets
//     the outline fields of the design, then calls showFrameColor(),
//     clearform() and showform();
//  3. from then on the user's input reaches the handlers through the
//     controls (clicks, typed text, mouse events on sform).
//
// Sources: form_page.cpp (construction), outline_editor.cpp (kind buttons,
// checkinst, typed values), outline_mouse.cpp (the schematic's mouse),
// outline_schematic.cpp (clearform, showform), frame_settings.cpp.
#pragma once

#include <utility>

#include "controls/check_box.h"
#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/int_range.h"
#include "controls/mouse.h"
#include "controls/panel.h"
#include "controls/speed_button.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "model/outline_types.h"
#include "model/page_context.h"

namespace velund {

class FormPage {
  public:
    explicit FormPage(PageContext& ctx);
    FormPage(const FormPage&) = delete;
    FormPage& operator=(const FormPage&) = delete;

    // Texts of the page that belong to no named control.
    static constexpr const char* kOutlineGroupCaption = "Макет формы";
    static constexpr const char* kFrameGroupCaption = "Параметры рамки";
    static constexpr const char* kSizeCaption = "Размер формы в мм";
    static constexpr const char* kColorCaption = "Цвет";
    static constexpr const char* kSampleCaption = "Вид рамки";  // over Image2 and Imageramka

    // The schematic is kSchematicSide pixels square; its centre pixel
    // (kSchematicCenter, kSchematicCenter) is the seal centre.
    static constexpr int kSchematicSide = 150;
    static constexpr int kSchematicCenter = 75;
    // Image2 and Imageramka on the window.
    static constexpr int kSampleWidth = 81;
    static constexpr int kSampleHeight = 31;
    // A left click on the schematic adds no polyline segment beyond this
    // count: a parameter file stores entries 0..n + 4 of the 1001 slots, so a
    // longer outline could not be saved and read back.
    static constexpr int kMaxPolylineSegments = kSegmentSlots - 5;

    // ---- "Макет формы" -------------------------------------------------
    // Kind buttons, one group, all up at start.
    ButtonGroup kindButtons;
    SpeedButton SpeedButton4{"SpeedButton4", "", &kindButtons};  // polyline
    SpeedButton SpeedButton5{"SpeedButton5", "", &kindButtons};  // regular polygon
    SpeedButton SpeedButton6{"SpeedButton6", "", &kindButtons};  // ellipse
    SpeedButton SpeedButton7{"SpeedButton7", "", &kindButtons};  // circle
    SpeedButton SpeedButton8{"SpeedButton8", "", &kindButtons};  // rectangle
    Image sform{"sform", kSchematicSide, kSchematicSide};
    static constexpr IntRange kAreaMmRange{1, 200, 40};
    SpinEdit SpinEdit1{"SpinEdit1", kAreaMmRange.min, kAreaMmRange.max, kAreaMmRange.initial};
    // Radius, X radius or X1 of the selected polyline segment.
    Label Label10{"Label10", "Радиус"};
    EntryBox Edit6{"Edit6"};
    UpDown UpDown6{"UpDown6"};
    // Y radius or Y1.
    Label Label11{"Label11", "Радиус Y"};
    EntryBox Edit7{"Edit7"};
    UpDown UpDown7{"UpDown7"};
    // End of the selected polyline segment.
    Label Label12{"Label12", "X2"};
    EntryBox Edit8{"Edit8"};
    UpDown UpDown8{"UpDown8"};
    Label Label13{"Label13", "Y2"};
    EntryBox Edit9{"Edit9"};
    UpDown UpDown9{"UpDown9"};
    // Corner count of the polygon, or the selected polyline segment.
    Label label3{"label3", "Кол-во углов"};
    static constexpr IntRange kCornersRange{3, 100, 3};
    SpinEdit spinedit2{"spinedit2", kCornersRange.min, kCornersRange.max, kCornersRange.initial};

    // ---- "Параметры рамки" ---------------------------------------------
    CheckBox CheckBox1{"CheckBox1", "Рамка из рисунков"};
    // The ring lines.
    Panel Panel2{"Panel2"};
    EntryBox Edit1{"Edit1", "", "Толщина линии 1"};
    UpDown UpDown1{"UpDown1"};
    EntryBox Edit2{"Edit2", "", "Толщина линии 2"};
    UpDown UpDown2{"UpDown2"};
    EntryBox Edit3{"Edit3", "", "Интервал"};
    UpDown UpDown3{"UpDown3"};
    Image Image2{"Image2", kSampleWidth, kSampleHeight};
    // The frame of pictures.
    Panel Panel1{"Panel1"};
    EntryBox Edit4{"Edit4", "", "Толщина"};
    UpDown UpDown4{"UpDown4"};
    EntryBox Edit5{"Edit5", "", "Кол-во рисунков"};
    UpDown UpDown5{"UpDown5", 1, 1000, 1, &Edit5};
    Image Imageramka{"Imageramka", kSampleWidth, kSampleHeight};
    SpeedButton SpeedButton2{"SpeedButton2", "Открыть"};
    // Both shown only for the outlines made of segments.
    CheckBox CheckBox2{"CheckBox2", "Равномерность", true};
    CheckBox CheckBox7{"CheckBox7", "На каждую сторону"};
    Panel Panel3{"Panel3", "Выбрать"};

    // ---- Handlers of "Макет формы" -------------------------------------
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void sformMouseMove(const MouseEvent& event);
    void sformMouseUp(const MouseEvent& event);
    void SpinEdit1Change();
    void spinedit2Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void UpDown6Click(UpDownButton button);
    void UpDown7Click(UpDownButton button);
    void UpDown8Click(UpDownButton button);
    void UpDown9Click(UpDownButton button);

    // The blank schematic: white, the red centre cross; the cross cursor
    // while a kind is being placed.
    void clearform();
    // The outline on the schematic, then the centre cross.
    void showform();
    // clearform and showform as one redraw. Each of the three tells the
    // schematic's views only when a pixel changed.
    void redrawform();
    // For a host that shows no schematic: the three keep the design values
    // the drawing keeps in step, and paint nothing.
    void turnOffSchematic() { schematicOff_ = true; }
    // Labels and visibility of the editor's boxes for the current kind.
    void checkinst();

    // ---- Handlers of "Параметры рамки" ---------------------------------
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox7Click();
    void Panel3Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void UpDown1Click(UpDownButton button);
    void UpDown2Click(UpDownButton button);
    void UpDown3Click(UpDownButton button);
    void UpDown4Click(UpDownButton button);
    void SpeedButton2Click();

    // The ring-line sample in Image2, in proportion; requests the redraw.
    void showramka();
    // Panel3 shows frameColor with the inverse caption colour.
    void showFrameColor();

  private:
    void registerControls();
    void wireHandlers();

    // Ellipse, circle or rectangle chosen: placing begins.
    void chooseKind(TOutlineKind kind);
    // Which coordinate a box edits: Edit6 and Edit8 x, Edit7 and Edit9 y.
    enum class Axis { X, Y };
    // Edit6Change and Edit7Change: the radius along x or y, or the start of
    // the selected polyline segment.
    void radiusOrStartChanged(Axis axis);
    // Edit8Change and Edit9Change: the end of the selected segment.
    void endChanged(Axis axis);
    // The four coordinate boxes show segment `entry`.
    void showSegment(int entry);
    // The segment entry the coordinate boxes edit: cornerCount while it
    // names an entry of the list (0 is the working entry), else 0.
    int selectedEntry() const;
    // A click fixes the ellipse, circle, rectangle or polygon being placed.
    void placeShape();
    // A click adds a polyline point (left) or ends or resumes drawing
    // (right); then the spinner selects the segment the boxes show.
    void polylineClick(const MouseEvent& event);
    // The segments on the schematic; while drawing, the last segment ends
    // at the mouse (the rubber band).
    void drawSegments();
    // Shows or hides the frame's and the current row's corner check boxes.
    void showCornerBoxes(bool visible);
    // A line thickness typed into a frame box, negative → 0.
    static double thicknessOf(const EntryBox& box);

    // The ring-line sample showramka shows.
    void paintFrameSample(Bitmap& sample) const;
    // What clearform and showform draw, without telling the views.
    void paintBlank();
    void paintOutline();
    // The design values the schematic's drawing keeps in step: the editor's
    // pixel radii of a fixed outline and, while a polyline is drawn, the end
    // of its last segment at the mouse.
    void keepEditorValues();
    // The cross cursor on the schematic while a kind is being placed.
    void showPlacingCursor();
    // A handler changed the outline: the schematic is redrawn, and the
    // preview asked for when the outline is fixed; while boxWrites() runs,
    // only noted for it.
    void outlineChanged();
    // Runs write(), which writes boxes whose handlers change the outline,
    // holding their redraws back; returns whether any asked for one, so that
    // the caller redraws once.
    template <class Write>
    bool boxWrites(Write&& write);

    PageContext& ctx_;
    int boxWrites_ = 0;         // depth of boxWrites()
    bool redrawAsked_ = false;  // a held handler changed the outline
    bool schematicOff_ = false;
};

template <class Write>
bool FormPage::boxWrites(Write&& write) {
    const bool outer = boxWrites_ == 0;
    ++boxWrites_;
    try {
        write();
    } catch (...) {
        // What changed before the failure is drawn.
        --boxWrites_;
        if (outer && std::exchange(redrawAsked_, false)) outlineChanged();
        throw;
    }
    --boxWrites_;
    return outer ? std::exchange(redrawAsked_, false) : redrawAsked_;
}

}  // namespace velund
