// RowsPage: the tab page "Строки" of the main window, headless: the upper
// and lower edge-text editors and the font bar that formats the characters
// selected in the editor entered last.
//
// The editors are views of ctx.texts.upperRows and ctx.texts.lowerRows;
// line r of each is the upper and lower line of edge row r. The page owns
// its controls under the names the window gives them, registers them with
// the context's registry and wires their handlers. The active editor is
// design.activeEditor (1 upper, any other value lower). Numbers that a
// handler needs are read before anything changes: text that is not a number
// raises ConversionError out of the handler and leaves everything as it was.
//
// Call order for the window's start-up sequence:
//  1. construct the page over the window's context (the "Параметры строк"
//     page too: the editors' change handler reads its "Угловые кавычки");
//  2. fillCharsetList()                     -- the 20 charsets, item 0;
//  3. getfonts(installedFontFamilies())     -- with the centre page's;
//  4. showMmPerPoint()                      -- Edit11 from the design, 15 points;
//  5. setStartupFont(2), then the centre page's setStartupFont(), then
//     setStartupFont(1): "Arial" 15 on the lower, centre and upper editor,
//     the font controls filled each time, so the upper editor ends active.
//
// Sources: rows_page.cpp (construction), rows_editors.cpp (the editors, the
// clear buttons, the typed keys), rows_fonts.cpp (the font bar, font_bar.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/int_range.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "edgetext/font_bar.h"
#include "model/page_context.h"

namespace velund {

class RowsPage {
    ButtonGroup boldGroup_{true};
    ButtonGroup italicGroup_{true};

  public:
    explicit RowsPage(PageContext& ctx);
    RowsPage(const RowsPage&) = delete;
    RowsPage& operator=(const RowsPage&) = delete;

    // Texts of the page that belong to no named control.
    static constexpr const char* kUpperCaption = "Верхние строки";
    static constexpr const char* kLowerCaption = "Нижние строки";
    static constexpr const char* kFontCaption = "Шрифт";
    static constexpr const char* kSizeCaption = "Размер";
    static constexpr const char* kMmPerPointCaption = "мм на пт";
    static constexpr const char* kSizeMmCaption = "Размер в мм";
    static constexpr const char* kCharsetCaption = "Кодировка";

    // ---- The editors ---------------------------------------------------
    RichEdit Editor1;
    RichEdit Editor2;
    SpeedButton SpeedButton9{"SpeedButton9", "Очистить"};
    SpeedButton SpeedButton10{"SpeedButton10", "Очистить"};

    // ---- The font bar --------------------------------------------------
    ComboBox FontName{"FontName", true};
    EntryBox FontSize{"FontSize", "15"};
    static constexpr IntRange kFontSizeRange{1, 300, 15};
    UpDown UpDown14{"UpDown14", kFontSizeRange.min, kFontSizeRange.max, kFontSizeRange.initial,
                    &FontSize};
    SpeedButton BoldButton{"BoldButton", "", &boldGroup_};
    SpeedButton ItalicButton{"ItalicButton", "", &italicGroup_};
    SpeedButton SpeedButton1{"SpeedButton1"};
    EntryBox Edit11{"Edit11"};
    UpDown UpDown16{"UpDown16"};
    EntryBox Edit12{"Edit12"};
    ComboBox ComboBox3{"ComboBox3", true};

    // Set while the font controls are filled from a selection; the font
    // controls' handlers do nothing while it is set.
    bool fontControlsUpdating = false;

    // ---- Handlers --------------------------------------------------------
    void Editor1Enter();
    void Editor2Enter();
    void Editor1Change();
    void Editor2Change();
    // Both editors' selection change: the font controls follow the active
    // editor's selection.
    void Editor1SelectionChange();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void FontNameChange();
    void FontSizeChange();
    void BoldButtonClick();
    void ItalicButtonClick();
    void SpeedButton1Click();
    void Edit11Change();
    void UpDown16Click(UpDownButton button);
    void ComboBox3Change();

    // The editors' key-press handlers: each typed character goes to
    // recordKey with the editor's record type (1 upper, 2 lower) before the
    // editor inserts it. The input recorder sets recordKey.
    void Editor1KeyPress(char32_t ch);
    void Editor2KeyPress(char32_t ch);
    std::function<void(int editorType, char32_t ch)> recordKey;

    // ---- Routines ----------------------------------------------------------
    // The editor that design.activeEditor names.
    RichEdit& activeEditor();
    // selattr: the change applied to the active editor's selection (with no
    // selection, to the one character after the caret).
    void selattr(const FormatChange& change);
    // getcod: ComboBox3 shows the charset's item, or "Other".
    void getcod(int charset);
    // getfonts: FontName lists the names, sorted, each once.
    void getfonts(std::vector<std::string> names);
    // Edit12 shows the size in FontSize × design.edgeMmPerPt (after a
    // parameter file has been read).
    void showFontSizeMm();

    // ---- Start-up ----------------------------------------------------------
    void fillCharsetList();
    // Edit11 shows design.edgeMmPerPt (its handler stores it and fills
    // Edit12); UpDown14 := 15.
    void showMmPerPoint();
    // `editor` (1 upper, 2 lower) becomes active and takes "Arial" 15; the
    // font controls are filled from it.
    void setStartupFont(int editor);

  private:
    void registerControls();
    void wireHandlers();
    PageContext& ctx_;
    FontBar fontBar_;
};

}  // namespace velund
