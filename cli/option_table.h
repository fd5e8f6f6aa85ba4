// The options of velund-render, each in one entry: its names, its value,
// its help text and what it does to the options. The parser and the help
// text are both made from this table, so adding an option is adding an
// entry (and the field it sets).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/option_ranges.h"
#include "cli/options.h"

namespace velund::cli {

struct OptionEntry {
    // Short and long names as the parser takes them: "-o,--output".
    std::string names;
    // The value's name in the help text ("FILE"); empty for a switch.
    std::string value;
    // The help text. "{range}" becomes the range's "min..max" and
    // "{initial}" its start value; a line break starts a new help line.
    std::string help;
    // The range of the control the value goes to, if it has one.
    std::function<Range(const OptionRanges&)> range;
    // Stores one occurrence with its value (empty for a switch), in
    // command-line order; the range is the one above (empty without one).
    std::function<void(Options&, const std::string& value, const Range& range)> set;
};

struct OptionGroup {
    std::string heading;  // empty: no heading line
    std::vector<OptionEntry> options;
};

// The table, in the order of the help text.
const std::vector<OptionGroup>& optionTable();

}  // namespace velund::cli
