// The font bar over a rich-text editor: the font name list, the size box,
// the bold and italic buttons, the extended font dialog, the charset list,
// and the size in millimetres through the "мм на пт" factor. The rows page
// and the centre page each own such controls under their own names; the bar
// holds the behaviour they share and is told where the pages differ.
#pragma once

#include <string>
#include <vector>

#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "model/page_context.h"

namespace velund {

struct FontBarControls {
    ComboBox& name;
    EntryBox& size;
    SpeedButton& bold;
    SpeedButton& italic;
    ComboBox& charset;
    EntryBox& factor;  // "мм на пт"
    EntryBox& sizeMm;  // "Размер в мм", read-only
};

// Where the two pages' bars behave differently.
struct FontBarRules {
    // A size change is ignored while the millimetre box is empty, and an
    // empty factor is ignored (the rows page, whose boxes fill late at
    // start-up).
    bool emptyBoxesIgnored = false;
    // The font dialog's choice is shown with the bar's handlers quiet (the
    // centre page); otherwise the size box's handler stores the size again.
    bool dialogChoiceQuiet = false;
};

enum class FontStyle { Bold, Italic };

class FontBar {
  public:
    // `updating` is set while the bar is filled from a selection; the bar's
    // handlers do nothing while it is set. `mmPerPt` is the design's factor.
    FontBar(PageContext& ctx, FontBarControls controls, bool& updating, double& mmPerPt,
            FontBarRules rules)
        : ctx_(ctx), c_(controls), updating_(updating), mmPerPt_(mmPerPt), rules_(rules) {}
    FontBar(const FontBar&) = delete;
    FontBar& operator=(const FontBar&) = delete;

    // The controls show the selection of `editor` (with none, the character
    // after the caret); nothing is selected or changed.
    void showSelection(RichEdit& editor);

    // The handlers, each applying to the selection of `editor`.
    void nameChanged(RichEdit& editor);
    void sizeChanged(RichEdit& editor);
    void styleClicked(RichEdit& editor, FontStyle style);
    void chooseInDialog(RichEdit& editor);
    void charsetChanged(RichEdit& editor);
    void factorChanged();
    void factorStepped(UpDownButton button);

    // The name list takes the names, sorted, each once; the text stays.
    void setFonts(std::vector<std::string> names);
    // The charset list shows the charset's item, or "Other".
    void showCharset(int charset);
    // The millimetre box := points × the factor.
    void showSizeMm(int points);

  private:
    PageContext& ctx_;
    FontBarControls c_;
    bool& updating_;
    double& mmPerPt_;
    FontBarRules rules_;
};

}  // namespace velund
