/*
 * Turns the model's '|'-separated filter string into Qt name filters, taking two parts per entry.
 * From each entry's first plain pattern it also takes the suffix a save dialog can use.
 */
#include "gui/services/file_filter.h"

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

std::vector<FileFilterEntry> parseFileFilter(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|');
    std::vector<FileFilterEntry> entries;
    // The condition i + 1 < size stops before a description left without patterns: "A|*.a|B" gives
    // one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const qsizetype open = description.lastIndexOf('(');
        // "Bitmaps (*.bmp)" loses its own bracket. A bracket at index 0 is kept, because open > 0
        // is required.
        if (open > 0 && description.endsWith(')')) description = description.left(open).trimmed();
        description = uiText(description);
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        FileFilterEntry entry;
        entry.nameFilter = description + " (" + patterns.join(' ') + ")";
        // Only a first pattern starting with "*." and with no further asterisk gives a suffix:
        // "*.bmp" gives "bmp".
        if (!patterns.isEmpty() && patterns[0].startsWith("*.") &&
            patterns[0].indexOf(QChar(0x2A), 2) < 0)
            entry.suffix = patterns[0].mid(2);
        entries.push_back(entry);
    }
    return entries;
}

QStringList nameFilters(const std::vector<FileFilterEntry>& entries) {
    QStringList out;
    for (const FileFilterEntry& e : entries)
        out << e.nameFilter;
    return out;
}

}  // namespace velund::gui
