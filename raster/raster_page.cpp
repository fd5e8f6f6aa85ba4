// The page's controls in their design-time state, their registration and
// their handlers.
#include "raster/raster_page.h"

#include <initializer_list>

#include "platform/text/numbers.h"
#include "raster/ink_color.h"
#include "raster/messages.h"
#include "raster/sheet_placement.h"

namespace velund {

RasterPage::RasterPage(PageContext& ctx, const TempFolder& folder, SnapshotCodec codec)
    : Image3("Image3", kDefaultSize, kDefaultSize, PixelFormat::Rgb16),
      Image5("Image5", kViewSize, kViewSize),
      SpeedButton17("SpeedButton17", "+", &zoomGroup_),
      ScrollBar1("ScrollBar1", 0, 0, 0, kScrollSmallStep, kScrollLargeStep),
      ScrollBar2("ScrollBar2", 0, 0, 0, kScrollSmallStep, kScrollLargeStep),
      SpeedButton15("SpeedButton15", "C"),
      Edit13("Edit13", std::to_string(kDefaultSize), "Разрешение в пикселях"),
      UpDown22("UpDown22", kSizeRange.min, kSizeRange.max, kSizeRange.initial),
      SpeedButton3("SpeedButton3", "Создать"),
      SpeedButton19("SpeedButton19"),
      SpeedButton20("SpeedButton20"),
      SpeedButton21("SpeedButton21"),
      SpeedButton22("SpeedButton22"),
      SpeedButton23("SpeedButton23"),
      SpeedButton24("SpeedButton24"),
      SpeedButton25("SpeedButton25"),
      SpeedButton26("SpeedButton26"),
      SpeedButton27("SpeedButton27"),
      SpeedButton28("SpeedButton28", "Размытие", &correctionModeGroup_),
      SpeedButton29("SpeedButton29", "Неточность", &correctionModeGroup_),
      Edit17("Edit17", std::to_string(kCorrectionLinesRange.initial), "Кол-во линий"),
      UpDown40("UpDown40", kCorrectionLinesRange.min, kCorrectionLinesRange.max,
               kCorrectionLinesRange.initial, &Edit17),
      Edit18("Edit18", std::to_string(kBlurToleranceRange.initial), "Допуск"),
      UpDown41("UpDown41", kBlurToleranceRange.min, kBlurToleranceRange.max,
               kBlurToleranceRange.initial, &Edit18),
      SpeedButton31("SpeedButton31", "Авто. кор."),
      ComboBox2("ComboBox2", true),
      SpeedButton30("SpeedButton30", "Повернуть"),
      Edit14("Edit14", "0", "Угол поворота"),
      UpDown39("UpDown39", kAngleRange.min, kAngleRange.max, kAngleRange.initial, &Edit14),
      CheckBox17("CheckBox17", "С размытием"),
      SpeedButton34("SpeedButton34", "Негатив"),
      SpeedButton40("SpeedButton40", "Зеркало"),
      TrackBar2("TrackBar2", 0, kInkSliderMax, 0),
      TrackBar3("TrackBar3", 0, kInkSliderMax, 0),
      TrackBar4("TrackBar4", 0, kInkSliderMax, 0),
      Shape3("Shape3", {}, 0, 0),
      SpeedButton33("SpeedButton33", "Выбрать"),
      LabeledEdit18("LabeledEdit18", "", "Ширина листа в см"),
      LabeledEdit19("LabeledEdit19", "", "Высота листа в см"),
      LabeledEdit20("LabeledEdit20", "", "Размещение по X"),
      LabeledEdit21("LabeledEdit21", "", "Размещение по Y"),
      UpDown35("UpDown35"),
      UpDown36("UpDown36"),
      UpDown37("UpDown37"),
      UpDown38("UpDown38"),
      Panel7("Panel7", "Лист"),
      Shape1("Shape1", {0, 0, 1, 2 * kCrossArm + 1}),
      Shape2("Shape2", {0, 0, 2 * kCrossArm + 1, 1}),
      SpeedButton18("SpeedButton18", "Распечатать"),
      CheckBox16("CheckBox16", "EX-метод"),
      SpeedButton32("SpeedButton32", "Undo"),
      ctx_(ctx),
      snapshots_(folder, std::move(codec)) {
    // Hidden: the raster always; the view and the zoom button until the first
    // "Создать"; the scroll bars and "C" while zoomed out; Undo while no
    // snapshot exists.
    for (Control* c : std::initializer_list<Control*>{&Image3, &Image5, &SpeedButton17, &ScrollBar1,
                                                      &ScrollBar2, &SpeedButton15, &SpeedButton32})
        c->setVisible(false);
    SpeedButton28.setDown(true);
    // The box shows "Нет" with no entry selected.
    ComboBox2.setText("Нет");
    ComboBox2.setItems({"Нет", "Заливка", "Коррекция"});
    Panel7.setHint("Размещение печати на листе");
    Panel7.setBounds(
        {(kSheetGroupWidth - kMiniatureMax) / 2, kMiniatureTop, kMiniatureMax, kMiniatureMax});
    registerControls();
    wireHandlers();
}

void RasterPage::registerControls() {
    ctx_.registry.addAll(Image3, Image5, SpeedButton17, ScrollBar1, ScrollBar2, SpeedButton15,
                         Edit13, UpDown22, SpeedButton3);
    ctx_.registry.addAll(SpeedButton19, SpeedButton20, SpeedButton21, SpeedButton22, SpeedButton23,
                         SpeedButton24, SpeedButton25, SpeedButton26, SpeedButton27, SpeedButton28,
                         SpeedButton29, Edit17, UpDown40, Edit18, UpDown41, SpeedButton31,
                         ComboBox2);
    ctx_.registry.addAll(SpeedButton30, Edit14, UpDown39, CheckBox17, SpeedButton34, SpeedButton40,
                         TrackBar2, TrackBar3, TrackBar4, Shape3, SpeedButton33);
    ctx_.registry.addAll(LabeledEdit18, LabeledEdit19, LabeledEdit20, LabeledEdit21, UpDown35,
                         UpDown36, UpDown37, UpDown38, Panel7, Shape1, Shape2, SpeedButton18,
                         CheckBox16);
    ctx_.registry.add(SpeedButton32);
}

void RasterPage::wireHandlers() {
    // Creation and view.
    SpeedButton3.onClick = [this] { SpeedButton3Click(); };
    SpeedButton17.onClick = [this] { SpeedButton17Click(); };
    SpeedButton15.onClick = [this] { SpeedButton15Click(); };
    ScrollBar1.onChange = [this] { ScrollBar1Change(); };
    ScrollBar2.onChange = [this] { ScrollBar1Change(); };
    Edit13.onChange = [this] { Edit13Change(); };
    UpDown22.onClick = [this](UpDownButton b) { UpDown22Click(b); };

    // Correction.
    const std::pair<SpeedButton*, Direction> grid[] = {
        {&SpeedButton27, Direction::TopLeft},    {&SpeedButton26, Direction::Top},
        {&SpeedButton25, Direction::TopRight},   {&SpeedButton24, Direction::Left},
        {&SpeedButton23, Direction::Centre},     {&SpeedButton22, Direction::Right},
        {&SpeedButton21, Direction::BottomLeft}, {&SpeedButton20, Direction::Bottom},
        {&SpeedButton19, Direction::BottomRight}};
    for (const auto& [button, direction] : grid)
        button->onClick = [this, d = direction] { directionClick(d); };
    SpeedButton28.onClick = [this] { SpeedButton28Click(); };
    SpeedButton29.onClick = [this] { SpeedButton29Click(); };
    Edit17.onChange = [this] { Edit17Change(); };
    Edit18.onChange = [this] { Edit18Change(); };
    SpeedButton31.onClick = [this] { SpeedButton31Click(); };
    Image5.onMouseDown = [this](const MouseEvent& e) { Image5MouseDown(e); };
    Image5.onMouseMove = [this](const MouseEvent& e) { Image5MouseMove(e); };
    Image5.onMouseUp = [this](const MouseEvent& e) { Image5MouseUp(e); };

    // Transforms and ink colour.
    Edit14.onChange = [this] { Edit14Change(); };
    SpeedButton30.onClick = [this] { SpeedButton30Click(); };
    SpeedButton34.onClick = [this] { SpeedButton34Click(); };
    SpeedButton40.onClick = [this] { SpeedButton40Click(); };
    for (TrackBar* t : {&TrackBar2, &TrackBar3, &TrackBar4})
        t->onChange = [this] { TrackBar2Change(); };
    SpeedButton33.onClick = [this] { SpeedButton33Click(); };

    // "Распечатка".
    LabeledEdit18.onChange = [this] { LabeledEdit18Change(); };
    LabeledEdit19.onChange = [this] { LabeledEdit19Change(); };
    LabeledEdit20.onChange = [this] { LabeledEdit20Change(); };
    LabeledEdit21.onChange = [this] { LabeledEdit21Change(); };
    UpDown35.onClick = [this](UpDownButton b) { UpDown35Click(b); };
    UpDown36.onClick = [this](UpDownButton b) { UpDown36Click(b); };
    UpDown37.onClick = [this](UpDownButton b) { UpDown37Click(b); };
    UpDown38.onClick = [this](UpDownButton b) { UpDown38Click(b); };
    Panel7.onMouseUp = [this](const MouseEvent& e) { Panel7MouseUp(e); };
    Panel7.onResize = [this] { Panel7Resize(); };
    SpeedButton18.onClick = [this] {
        if (onPrint) onPrint();
    };

    // Undo.
    SpeedButton32.onClick = [this] { SpeedButton32Click(); };
}

void RasterPage::startUp() {
    const TSealDesign& d = ctx_.design;
    LabeledEdit20.setText(formatDecimal(d.placeXCm));
    LabeledEdit21.setText(formatDecimal(d.placeYCm));
    LabeledEdit19.setText(formatDecimal(d.sheetHeightCm));
    LabeledEdit18.setText(formatDecimal(d.sheetWidthCm));
}

bool RasterPage::checkm() {
    return velund::checkm(ctx_.render.rasterRendered, ctx_.services.messages);
}

void RasterPage::rasterChanged() {
    Image3.invalidate();
    showim();
}

}  // namespace velund
