// CenterPage: the tab page "Центр" of the main window, headless: the centre
// editor with its font bar and spacing (group "Строки в центре печати"), the
// outline line, and the five centre pictures with their switcher.
//
// The editor is a view of ctx.texts.centerLines. Its font bar formats the
// editor's own selection (with none, the one character after the caret);
// the font-bar handlers do nothing while the bar is being filled from the
// selection, so moving the caret never selects or changes anything. The
// picture controls show picture design.currentPicture. Numbers a handler
// needs are read before anything changes: text that is not a number raises
// ConversionError out of the handler and the stored value stays.
//
// Call order for the window's start-up sequence:
//  1. construct the page over the window's context;
//  2. fillCharsetList()        -- the 20 charsets, item 0;
//  3. showSpacing()            -- the character and line gaps from the design;
//  4. (the centre pictures are in the design: loadStartupDesign())
//     showOutlineLine(), showPicture() -- LabeledEdit13 and picture 1;
//  5. getfonts(installedFontFamilies());
//  6. showMmPerPoint()         -- Edit15 from the design, 15 points;
//  7. setStartupFont()         -- between the rows page's setStartupFont(2)
//                                 and setStartupFont(1).
// After a parameter file has been read, the window calls showPicture().
//
// Sources: center_page.cpp (construction, start-up), center_text.cpp (the
// editor, its font bar and spacing), center_pictures.cpp (the pictures).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/int_range.h"
#include "controls/panel.h"
#include "controls/ranged_int.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "edgetext/font_bar.h"
#include "model/page_context.h"
#include "platform/pixels/bitmap.h"
#include "platform/pixels/picture_rows.h"

namespace velund {

class CenterPage {
    ButtonGroup boldGroup_{true};
    ButtonGroup italicGroup_{true};

  public:
    explicit CenterPage(PageContext& ctx);
    CenterPage(const CenterPage&) = delete;
    CenterPage& operator=(const CenterPage&) = delete;

    // Texts of the page that belong to no named control.
    static constexpr const char* kTextGroupCaption = "Строки в центре печати";
    static constexpr const char* kCharsetCaption = "Кодировка";
    static constexpr const char* kMmPerPointCaption = "мм на пт";
    static constexpr const char* kSizeMmCaption = "Размер в мм";
    // Image4 on the window.
    static constexpr int kPictureSampleSide = 97;
    // The open-picture dialog's filter: the pictures the loader reads.
    static constexpr const char* kPictureFilter =
        "Рисунки (*.bmp;*.png;*.jpg;*.jpeg)|*.bmp;*.png;*.jpg;*.jpeg|"
        "Bitmaps not packed (*.bmp)|*.bmp";

    // ---- The centre text -------------------------------------------------
    RichEdit editorc;
    ComboBox fontnamec{"fontnamec", true};
    EntryBox Fontsizec{"Fontsizec", "15"};
    static constexpr IntRange kFontSizeRange{1, 300, 15};
    UpDown UpDown23{"UpDown23", kFontSizeRange.min, kFontSizeRange.max, kFontSizeRange.initial,
                    &Fontsizec};
    EntryBox Edit15{"Edit15"};
    UpDown UpDown24{"UpDown24"};
    EntryBox Edit16{"Edit16"};
    SpeedButton SpeedButton11{"SpeedButton11", "", &boldGroup_};
    SpeedButton SpeedButton12{"SpeedButton12", "", &italicGroup_};
    SpeedButton SpeedButton13{"SpeedButton13"};
    ComboBox ComboBox4{"ComboBox4", true};
    EntryBox LabeledEdit9{"LabeledEdit9", "100", "Ширина симв."};
    UpDown UpDown25{"UpDown25", 1, 999, 100, &LabeledEdit9};
    EntryBox LabeledEdit10{"LabeledEdit10", "100", "Высота сиволов в %"};
    UpDown UpDown26{"UpDown26", 1, 999, 100, &LabeledEdit10};
    EntryBox LabeledEdit16{"LabeledEdit16", "", "Между символами"};
    UpDown UpDown33{"UpDown33"};
    EntryBox LabeledEdit17{"LabeledEdit17", "", "Между строками"};
    UpDown UpDown34{"UpDown34"};
    EntryBox LabeledEdit13{"LabeledEdit13", "", "Толщина обвода"};
    UpDown UpDown29{"UpDown29"};

    // ---- The centre pictures -----------------------------------------------
    UpDown UpDown32{"UpDown32", 1, 5, 5};
    CheckBox CheckBox12{"CheckBox12", "Рисунок 1 в центре"};
    Image Image4{"Image4", kPictureSampleSide, kPictureSampleSide, PixelFormat::Mono1};
    SpeedButton SpeedButton16{"SpeedButton16", "Открыть"};
    Panel Panel5{"Panel5", "Выбрать цвет"};
    Label brightnessLabel{"brightnessLabel", "Яркость"};
    TrackBar TrackBar1{"TrackBar1", 0, 254, 127};
    CheckBox CheckBox13{"CheckBox13", "Авторазмер"};
    EntryBox LabeledEdit11{"LabeledEdit11", "", "Ширина в %"};
    static constexpr IntRange kPictureSizeRange{1, 999, 90};
    UpDown UpDown27{"UpDown27", kPictureSizeRange.min, kPictureSizeRange.max,
                    kPictureSizeRange.initial, &LabeledEdit11};
    EntryBox LabeledEdit12{"LabeledEdit12", "", "Высота в %"};
    UpDown UpDown28{"UpDown28", 1, 999, 90, &LabeledEdit12};
    Label pictureOffsetLabel{"pictureOffsetLabel", "Смещение рисунка"};
    EntryBox LabeledEdit15{"LabeledEdit15", "", "По X"};
    UpDown UpDown31{"UpDown31"};
    EntryBox LabeledEdit14{"LabeledEdit14", "", "По Y"};
    UpDown UpDown30{"UpDown30"};

    // ---- Handlers of the centre text ----------------------------------------
    void editorcChange();
    void editorcSelectionChange();
    // The editor's key-press handler: each typed character goes to
    // recordKey with the record type 3 before the editor inserts it. The
    // input recorder sets recordKey.
    void editorcKeyPress(char32_t ch) {
        if (recordKey) recordKey(3, ch);
    }
    std::function<void(int editorType, char32_t ch)> recordKey;
    void fontnamecChange();
    void FontsizecChange();
    void Edit15Change();
    void UpDown24Click(UpDownButton button);
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void ComboBox4Change();
    void LabeledEdit9Change();
    void LabeledEdit10Change();
    void LabeledEdit16Change();
    void LabeledEdit17Change();
    void LabeledEdit13Change();
    void UpDown33Click(UpDownButton button);
    void UpDown34Click(UpDownButton button);
    void UpDown29Click(UpDownButton button);

    // The number of the picture the switcher shows, 1..5.
    int shownPicture() const { return ctx_.design.currentPicture; }

    // ---- Handlers of the pictures --------------------------------------------
    void UpDown32Click(UpDownButton button);
    void CheckBox12Click();
    void CheckBox13Click();
    void Panel5Click();
    void SpeedButton16Click();
    void TrackBar1Change();
    void LabeledEdit11Change();
    void LabeledEdit12Change();
    void LabeledEdit15Change();
    void LabeledEdit14Change();
    void UpDown31Click(UpDownButton button);
    void UpDown30Click(UpDownButton button);

    // ---- Routines --------------------------------------------------------------
    // getcodC: ComboBox4 shows the charset's item, or "Other".
    void getcodC(int charset);
    // fontnamec lists the names, sorted, each once.
    void getfonts(std::vector<std::string> names);
    // The picture controls show picture design.currentPicture (the switcher's
    // fill); their handlers store the same values back.
    void showPicture();

    // ---- Start-up --------------------------------------------------------------
    void fillCharsetList();
    void showSpacing();
    void showOutlineLine();
    // Edit15 shows design.centerMmPerPt (its handler stores it and fills
    // Edit16); UpDown23 := 15.
    void showMmPerPoint();
    // The editor takes "Arial" 15; the font bar is filled from it.
    void setStartupFont();

  private:
    void registerControls();
    void wireHandlers();
    TCenterPicture& picture();
    // The editor's selection takes the change (with no selection, the one
    // character after the caret).
    void formatSelection(const FormatChange& change);
    // A gap or thickness box: the number, negative → 0, written back.
    double storeNonNegative(EntryBox& box, double& field);
    void showPictureColor();
    void showPictureControls(bool visible);

    PageContext& ctx_;
    // Set while the font bar is filled from the selection.
    bool fontBarUpdating_ = false;
    FontBar fontBar_;
    // The picture each centre picture was last loaded from in this session,
    // and the mask made of it: the brightness slider re-thresholds the shown
    // picture from its source while the picture is still that mask.
    struct LoadedSource {
        PictureShades source;
        Bitmap mask;
    };
    std::optional<LoadedSource> sources_[5];
};

}  // namespace velund
