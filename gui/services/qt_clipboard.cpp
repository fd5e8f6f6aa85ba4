/*
 * Connects the model's clipboard items to the system clipboard. setData packs every item into one
 * QMimeData under its MIME type, and data reads back the bytes of one type, or nothing when the
 * clipboard lacks that type.
 */
#include "gui/services/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "gui/qt_conversions.h"

namespace velund::gui {

void QtClipboard::setData(const std::vector<ClipboardItem>& items) {
    auto* mime = new QMimeData;
    for (const ClipboardItem& item : items) {
        const QByteArray bytes(item.bytes.data(), static_cast<qsizetype>(item.bytes.size()));
        // Plain text and HTML go in through setText and setHtml, so other programs see them as
        // text. Their bytes are taken as UTF-8.
        if (item.mimeType == kMimePlainText)
            mime->setText(QString::fromUtf8(bytes));
        else if (item.mimeType == kMimeHtml)
            mime->setHtml(QString::fromUtf8(bytes));
        else
            mime->setData(toQt(item.mimeType), bytes);
    }
    // The clipboard takes ownership of the new QMimeData.
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<std::string> QtClipboard::data(const std::string& mimeType) const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return std::nullopt;
    // Plain text is asked for through hasText and text rather than by its raw format name.
    if (mimeType == kMimePlainText) {
        if (!mime->hasText()) return std::nullopt;
        return fromQt(mime->text());
    }
    const QString type = toQt(mimeType);
    if (!mime->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = mime->data(type);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace velund::gui
