#include "gui/services/font_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/qt_conversions.h"
#include "platform/text/charset.h"

namespace velund::gui {

namespace {

void showColor(QPushButton& button, Color c) {
    QPixmap swatch(24, 12);
    swatch.fill(toQColor(c));
    button.setIcon(QIcon(swatch));
}

}  // namespace

std::optional<FontChoice> QtFontDialog::choose(const FontChoice& initial) {
    QDialog dialog(parent_);
    dialog.setObjectName("fontDialog");
    dialog.setWindowTitle("Шрифт");

    auto* fonts = new QFontDialog(&dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    QFont font(toQt(initial.name));
    font.setPointSize(std::max(1, initial.sizePt));
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    fonts->setCurrentFont(font);

    Color color = initial.color;
    auto* colorButton = new QPushButton("Цвет...", &dialog);
    colorButton->setObjectName("fontColor");
    showColor(*colorButton, color);
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(toQColor(color), &dialog);
        if (!c.isValid()) return;
        color = fromQColor(c);
        showColor(*colorButton, color);
    });

    auto* charsets = new QComboBox(&dialog);
    charsets->setObjectName("fontCharset");
    for (const CharsetEntry& e : charsetTable())
        charsets->addItem(e.name);
    charsets->setCurrentIndex(charsetItemOf(initial.charset));

    auto* extra = new QFormLayout;
    extra->addRow("Цвет", colorButton);
    extra->addRow("Кодировка", charsets);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("ОК");
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(extra);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = fonts->currentFont();
    FontChoice out = initial;
    out.name = fromQt(chosen.family());
    out.sizePt = chosen.pointSize() > 0 ? chosen.pointSize() : initial.sizePt;
    out.bold = chosen.bold();
    out.italic = chosen.italic();
    out.underline = chosen.underline();
    out.strikeOut = chosen.strikeOut();
    out.color = color;
    const int item = charsets->currentIndex();
    if (item >= 0 && item != kCharsetOtherItem)
        out.charset =
            static_cast<std::uint8_t>(charsetTable()[static_cast<std::size_t>(item)].code);
    return out;
}

}  // namespace velund::gui
