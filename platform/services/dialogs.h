// The platform's common dialogs. Each returns the user's confirmed choice, or
// nothing when the user cancelled; a cancelled dialog changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pixels/color.h"

namespace velund {

// Filters are written as pairs of description and pattern separated by '|':
// "Параметры Velund 0.8 (*.q80)|*.q80".
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The path of an existing file to open.
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
    // The path to save to. With askOverwrite the dialog asks before it
    // accepts the name of an existing file.
    virtual std::optional<std::string> saveFile(const std::string& filter, bool askOverwrite) = 0;
    // The entry of the filter (0 for the first pair) that was chosen when the
    // last dialog was confirmed, or -1 when the dialog cannot tell. Commands
    // whose filter lists two entries of one extension ask it.
    virtual int chosenFilter() const { return -1; }
    // A whole number min..max asked with `prompt` as part of saving (the
    // opacity of an ink-only picture); nothing when the user cancelled.
    // Dialogs that cannot ask keep `initial`.
    virtual std::optional<int> askNumber(const std::string& prompt, int min, int max, int initial) {
        (void)prompt;
        (void)min;
        (void)max;
        return initial;
    }
};

class ColorDialog {
  public:
    virtual ~ColorDialog() = default;
    virtual std::optional<Color> choose(Color initial) = 0;
};

// What the font dialog shows and returns.
struct FontChoice {
    std::string name;
    int sizePt = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Color color = 0;
    std::uint8_t charset = 1;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

class FontDialog {
  public:
    virtual ~FontDialog() = default;
    virtual std::optional<FontChoice> choose(const FontChoice& initial) = 0;
};

// The print dialog: true when the user chose a printer (or file) and
// confirmed. The printing itself belongs to the window.
class PrintDialog {
  public:
    virtual ~PrintDialog() = default;
    virtual bool choosePrinter() = 0;
};

}  // namespace velund
