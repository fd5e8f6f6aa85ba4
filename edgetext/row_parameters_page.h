// RowParametersPage: the tab page "Параметры строк" of the main window,
// headless: the settings of the current edge row (design.rows[currentRow])
// with the row switcher, and the layout settings of all rows.
//
// Every handler writes the current row (or the design's setting) and asks
// for a redraw; the row switcher only shows another row, through changel(),
// whose writes run the boxes' handlers, which store the same values back.
// Numbers a handler needs are read before anything changes, so text that is
// not a number raises ConversionError out of the handler and the row keeps
// its value.
//
// Call order for the window's start-up sequence:
//  1. construct the page over the window's context;
//  2. loadFirstRow()   -- row 1 takes the star of UpDown20, changel() shows it;
//  3. takeLayoutSettings() -- Edit10 shows design.charIntervalMm, automatic
//     distribution and minimal margin are taken from CheckBox4 and CheckBox3.
// After a parameter file has been read, the window calls changel().
//
// Sources: row_parameters_page.cpp (construction, changel, the switcher),
// row_settings.cpp (the current row's handlers), row_layout.cpp (the
// settings of all rows).
#pragma once

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/panel.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "model/page_context.h"

namespace velund {

class RowParametersPage {
  public:
    explicit RowParametersPage(PageContext& ctx);
    RowParametersPage(const RowParametersPage&) = delete;
    RowParametersPage& operator=(const RowParametersPage&) = delete;

    // Texts of the page that belong to no named control.
    static constexpr const char* kPositionCaption = "Расположение строки";
    static constexpr const char* kColorCaption = "Цвет";
    // The underline picture's sample.
    static constexpr int kSampleWidth = 50;
    static constexpr int kSampleHeight = 20;
    // The open-picture dialog's filter.
    static constexpr const char* kPictureFilter = "Bitmaps not packed (*.bmp)|*.bmp";

    // ---- The group of the current row ("Строка N") --------------------
    Label rowGroup{"rowGroup", "Строка 1"};
    UpDown UpDown21{"UpDown21", 1, 50, 50};
    EntryBox LabeledEdit1{"LabeledEdit1", "", "Отступ сверху"};
    UpDown UpDown11{"UpDown11"};
    EntryBox LabeledEdit2{"LabeledEdit2", "", "Отступ снизу"};
    UpDown UpDown12{"UpDown12"};
    EntryBox LabeledEdit3{"LabeledEdit3", "", "Смещение в %"};
    UpDown UpDown13{"UpDown13", -100, 100, 0, &LabeledEdit3};
    CheckBox CheckBox5{"CheckBox5", "Инверсия"};
    ComboBox ComboBox1{"ComboBox1", false};
    EntryBox LabeledEdit4{"LabeledEdit4", "", "Ширина симв."};
    UpDown UpDown18{"UpDown18", 1, 999, 1, &LabeledEdit4};
    EntryBox LabeledEdit6{"LabeledEdit6", "", "Выс. символов в %"};
    UpDown UpDown19{"UpDown19", 1, 999, 1, &LabeledEdit6};
    // The star sample: the star character in the star's font.
    EntryBox LabeledEdit8{"LabeledEdit8", "", "Звёзды"};
    UpDown UpDown20{"UpDown20", 1, 17, 1};
    // The underline.
    EntryBox LabeledEdit5{"LabeledEdit5", "", "Толщина"};
    UpDown UpDown15{"UpDown15"};
    CheckBox CheckBox6{"CheckBox6", "Из рисунков"};
    EntryBox LabeledEdit7{"LabeledEdit7", "", "Кол-во рисунков"};
    UpDown UpDown17{"UpDown17", 1, 999, 1, &LabeledEdit7};
    Label lineKindLabel{"lineKindLabel", "Вид линии"};
    SpeedButton SpeedButton14{"SpeedButton14", "Открыть"};
    Image Image1{"Image1", kSampleWidth, kSampleHeight, PixelFormat::Mono1};
    CheckBox CheckBox8{"CheckBox8", "На каждую сторону"};
    CheckBox CheckBox9{"CheckBox9", "Равномерность", true};
    Panel Panel4{"Panel4", "Выбрать"};

    // ---- The settings of all rows ------------------------------------------
    CheckBox CheckBox3{"CheckBox3", "Минимальный отступ"};
    CheckBox CheckBox4{"CheckBox4", "Автораспределение", true};
    Label intervalLabel{"intervalLabel", "Интервал между символами"};
    EntryBox Edit10{"Edit10"};
    UpDown UpDown10{"UpDown10"};
    CheckBox CheckBox10{"CheckBox10", "Разбиение по сторонам"};
    CheckBox CheckBox11{"CheckBox11", "Звёзды в углах не работают"};
    CheckBox CheckBox14{"CheckBox14", "Угловые кавычки"};

    // ---- Handlers ------------------------------------------------------------
    void UpDown21Click(UpDownButton button);
    void LabeledEdit1Change();
    void UpDown11Click(UpDownButton button);
    void LabeledEdit2Change();
    void UpDown12Click(UpDownButton button);
    void LabeledEdit3Change();
    void CheckBox5Click();
    void ComboBox1Change();
    void LabeledEdit4Change();
    void LabeledEdit6Change();
    void UpDown20Click(UpDownButton button);
    void LabeledEdit5Change();
    void UpDown15Click(UpDownButton button);
    void CheckBox6Click();
    void LabeledEdit7Change();
    void CheckBox8Click();
    void CheckBox9Click();
    void Panel4Click();
    void SpeedButton14Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Edit10Change();
    void UpDown10Click(UpDownButton button);
    void CheckBox10Click();
    // Runs the change handlers of the three editors, so that turning the
    // option on converts the quotes already typed.
    void CheckBox14Click();

    // ---- Routines ----------------------------------------------------------------
    // Shows the settings of row design.currentRow in the row controls.
    void changel();

    // ---- Start-up ----------------------------------------------------------------
    void loadFirstRow();
    void takeLayoutSettings();
    // For a host that shows no window: the star box keeps its character,
    // without the face and the sample that only show it (finding them opens
    // the symbol fonts).
    void turnOffStarSample() { starSampleOff_ = true; }

  private:
    void registerControls();
    void wireHandlers();
    TLineParams& row();
    // The star sample shows the current row's star.
    void showStar();
    // Panel4 shows the current row's underline colour.
    void showUnderlineColor();
    // A tied up-down and its box show `value`: the position (within the
    // up-down's range) and the box the value itself.
    static void showTied(UpDown& upDown, EntryBox& box, int value);

    PageContext& ctx_;
    bool starSampleOff_ = false;
};

}  // namespace velund
