// What the pages of the three text editors share: the charset lists, the
// font lists, the font dialog's view of a character format, the complement
// colour of the colour swatches and the angle-quote replacement.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/combo_box.h"
#include "controls/registry.h"
#include "controls/rich_edit.h"
#include "model/page_context.h"
#include "platform/pixels/color.h"
#include "platform/services/dialogs.h"
#include "platform/text/rich_text.h"

namespace velund {

// The check box "Угловые кавычки" on the "Параметры строк" page.
inline constexpr const char* kAngleQuotesBox = "CheckBox14";

// ---- Charset lists ("Кодировка") -----------------------------------------
// The 20 names of the charset table, and item 0 selected.
void fillCharsetList(ComboBox& list);
// getcod: the item of the first entry with this code, or "Other".
void showCharset(ComboBox& list, int charset);
// The code of the selected item; nothing for "Other" or no item.
std::optional<std::uint8_t> selectedCharset(const ComboBox& list);

// ---- Font lists -----------------------------------------------------------
// Family names sorted as the font lists show them (letters compared without
// case), each name once.
std::vector<std::string> sortedFontNames(std::vector<std::string> names);
// The item of a font list that a typed name stands for: the same name, or
// the one name that differs from it only in the case of its letters; -1 for
// none.
int fontNameIndex(const std::vector<std::string>& names, const std::string& typed);

// A name typed into a font box that no installed family has: the message
// asks for one from the list. The box shows the font in use again.
class FontNotInstalled : public std::runtime_error {
  public:
    explicit FontNotInstalled(const std::string& name);
    static constexpr const char* kText = "Шрифт «%1» не установлен. Выберите шрифт из списка.";
};

// ---- The font dialog --------------------------------------------------------
FontChoice fontChoiceOf(const CharFormat& format);
// Name, colour, size, charset and style of the dialog's choice. A size below
// one point is taken as one.
FormatChange formatChangeOf(const FontChoice& choice);

// ---- Colour swatches ------------------------------------------------------
// Red, green and blue each replaced by 255 minus itself: the caption colour
// that stays readable on a swatch of colour c.
constexpr Color complementColor(Color c) {
    return rgb(255 - redOf(c), 255 - greenOf(c), 255 - blueOf(c));
}

// ---- The editors' change handler ------------------------------------------
// Whether "Угловые кавычки" is checked (false while its page is missing).
bool angleQuotesOn(const ControlRegistry& registry);
// What a change of any of the three editors does: with angle quotes on, the
// straight double quotes become « and » (the editor reports that change, so
// its handler runs once more on the converted text, and the moved caret);
// then the preview is asked to redraw.
void editorChange(RichEdit& editor, PageContext& ctx);

// Font sizes the editors take from the boxes: 1 to the largest size RTF keeps.
int clampFontSize(long long points);

}  // namespace velund
