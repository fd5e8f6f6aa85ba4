// The dialogs' filters in Qt's form. The model writes a filter as pairs of
// description and patterns separated by '|' ("Параметры Velund 0.8
// (*.q80)|*.q80"); Qt's file dialog takes one name filter per pair,
// "description (patterns)", with the patterns separated by spaces.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace velund::gui {

struct FileFilterEntry {
    QString nameFilter;  // "Bitmaps not packed (*.bmp)"
    QString suffix;      // "bmp": the extension of the first pattern, if plain
};

// One entry per pair; a description's own parenthesised patterns are
// replaced by the pair's. A trailing description without patterns is
// dropped.
std::vector<FileFilterEntry> parseFileFilter(const std::string& filter);
QStringList nameFilters(const std::vector<FileFilterEntry>& entries);

}  // namespace velund::gui
