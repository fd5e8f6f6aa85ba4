#include "gui/services/font_dialog.h"

#include <algorithm>
#include <cstdlib>

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/qt_conversions.h"
#include "gui/translation.h"
#include "platform/text/charset.h"

namespace velund::gui {

namespace {

void showColor(QPushButton& button, Color c) {
    QPixmap swatch(24, 12);
    swatch.fill(toQColor(c));
    button.setIcon(QIcon(swatch));
}

// The style of `family` that is bold and italic exactly as asked and
// otherwise plain: no condensed, light, semi-bold or black variant when the
// family has its regular member ("Book" for DejaVu Serif, "Regular" for
// Liberation Sans). Empty when the family has no such style.
QString plainStyleOf(const QString& family, bool bold, bool italic) {
    static const char* const kVariants[] = {
        "condensed", "expanded", "narrow", "wide",  "light", "thin",  "semi",
        "demi",      "medium",   "black",  "heavy", "extra", "ultra", "book oblique"};
    QString best;
    int bestScore = -1;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) != italic) continue;
        const int weight = QFontDatabase::weight(family, style);
        if ((weight >= QFont::Bold) != bold) continue;
        int score = 100 - std::abs(weight - (bold ? QFont::Bold : QFont::Normal)) / 10;
        const QString lower = style.toLower();
        for (const char* variant : kVariants)
            if (lower.contains(QLatin1String(variant))) score -= 50;
        if (score > bestScore) {
            bestScore = score;
            best = style;
        }
    }
    return best;
}

}  // namespace

std::optional<FontChoice> QtFontDialog::choose(const FontChoice& initial) {
    QDialog dialog(parent_);
    dialog.setObjectName("fontDialog");
    dialog.setWindowTitle(uiText("Шрифт"));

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
    // The dialog lists installed families: a name it lacks ("Arial") shows
    // as its substitute. Its style list would pick the first style that
    // fits loosely ("Condensed Italic"); the style is chosen here instead.
    const QString shownFamily = fonts->currentFont().family();
    const QString style = plainStyleOf(shownFamily, initial.bold, initial.italic);
    if (!style.isEmpty()) {
        QFont styled = QFontDatabase::font(shownFamily, style, std::max(1, initial.sizePt));
        styled.setUnderline(initial.underline);
        styled.setStrikeOut(initial.strikeOut);
        fonts->setCurrentFont(styled);
    }

    Color color = initial.color;
    auto* colorButton = new QPushButton(uiText("Цвет..."), &dialog);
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
    extra->addRow(uiText("Цвет"), colorButton);
    extra->addRow(uiText("Кодировка"), charsets);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(uiText("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(uiText("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(extra);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = fonts->currentFont();
    FontChoice out = initial;
    // An untouched family keeps the name the text has, substitute or not.
    if (chosen.family() != shownFamily) out.name = fromQt(chosen.family());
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
