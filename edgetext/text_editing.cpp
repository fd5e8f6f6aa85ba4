#include "edgetext/text_editing.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "controls/check_box.h"
#include "platform/system/ascii.h"
#include "platform/text/angle_quotes.h"
#include "platform/text/charset.h"
#include "platform/text/rtf.h"

namespace velund {

void fillCharsetList(ComboBox& list) {
    std::vector<std::string> names;
    for (const CharsetEntry& entry : charsetTable())
        names.emplace_back(entry.name);
    list.setItems(std::move(names));
    list.setItemIndex(0);
}

void showCharset(ComboBox& list, int charset) {
    list.setItemIndex(charsetItemOf(charset));
}

std::optional<std::uint8_t> selectedCharset(const ComboBox& list) {
    const int item = list.itemIndex();
    if (item < 0 || item >= kCharsetCount || item == kCharsetOtherItem) return std::nullopt;
    return static_cast<std::uint8_t>(charsetTable()[static_cast<std::size_t>(item)].code);
}

std::vector<std::string> sortedFontNames(std::vector<std::string> names) {
    // Each name's letters lowered once, not at every comparison; names that
    // lower alike go by their own bytes, so equal names end up side by side.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        std::string lower = toLowerAscii(name);
        keyed.emplace_back(std::move(lower), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto& [lower, name] : keyed)
        if (names.empty() || names.back() != name) names.push_back(std::move(name));
    return names;
}

int fontNameIndex(const std::vector<std::string>& names, const std::string& typed) {
    const auto exact = std::find(names.begin(), names.end(), typed);
    if (exact != names.end()) return static_cast<int>(exact - names.begin());
    const std::string lower = toLowerAscii(typed);
    int found = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (toLowerAscii(names[i]) != lower) continue;
        if (found >= 0) return -1;  // two names that differ only in case
        found = static_cast<int>(i);
    }
    return found;
}

namespace {

std::string fontNotInstalledText(const std::string& name) {
    const std::string_view text = FontNotInstalled::kText;
    const std::size_t at = text.find("%1");
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at)) + name + std::string(text.substr(at + 2));
}

}  // namespace

FontNotInstalled::FontNotInstalled(const std::string& name)
    : std::runtime_error(fontNotInstalledText(name)) {}

FontChoice fontChoiceOf(const CharFormat& format) {
    FontChoice choice;
    choice.name = format.fontName;
    choice.sizePt = format.sizePt;
    choice.bold = format.bold;
    choice.italic = format.italic;
    choice.underline = format.underline;
    choice.strikeOut = format.strikeOut;
    choice.color = format.color;
    choice.charset = format.charset;
    return choice;
}

FormatChange formatChangeOf(const FontChoice& choice) {
    FormatChange change;
    change.fontName = choice.name;
    change.color = choice.color;
    change.sizePt = clampFontSize(choice.sizePt);
    change.charset = choice.charset;
    change.bold = choice.bold;
    change.italic = choice.italic;
    change.underline = choice.underline;
    change.strikeOut = choice.strikeOut;
    return change;
}

int clampFontSize(long long points) {
    return static_cast<int>(std::clamp<long long>(points, kRtfMinSizePt, kRtfMaxSizePt));
}

bool angleQuotesOn(const ControlRegistry& registry) {
    const Control* box = registry.find(kAngleQuotesBox);
    const auto* check = dynamic_cast<const CheckBox*>(box);
    return check != nullptr && check->checked();
}

void editorChange(RichEdit& editor, PageContext& ctx) {
    if (angleQuotesOn(ctx.registry)) {
        const std::size_t start = editor.document().selectionStart();
        const std::size_t length = editor.document().selectionLength();
        if (convertToAngleQuotes(editor.edit())) {
            // The conversion is a change of its own: the handler runs again
            // on the converted text (which asks for the redraw), then the
            // caret, now after the last replaced quote, is reported.
            editor.changed();
            if (editor.document().selectionStart() != start ||
                editor.document().selectionLength() != length)
                editor.selectionChanged();
            return;
        }
    }
    ctx.showr();
}

}  // namespace velund
