// Warnings: where the output will not be what the options and the design
// ask for, although it can be made. Each is one line for stderr; the
// program still exits with status 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/text/rich_text.h"

namespace velund {
class MainWindow;
struct TSealDesign;
}  // namespace velund

namespace velund::cli {

// For every font of the texts' characters that is not installed (fonts of
// symbol charset excepted: they are drawn through their own tables), the
// face drawn instead. `substitute` answers for a family name: empty when it
// is installed, else the family used.
std::vector<std::string> fontWarnings(
    const std::vector<const RichTextDocument*>& texts,
    const std::function<std::string(const std::string&)>& substitute);

// When the outline reaches beyond the square drawing area (its half side
// from the centre): how far it reaches, and the area that would hold it.
std::vector<std::string> outlineWarnings(const TSealDesign& design);

// Both, for the window's design and texts, with the fonts as installed.
std::vector<std::string> designWarnings(const MainWindow& window);

}  // namespace velund::cli
