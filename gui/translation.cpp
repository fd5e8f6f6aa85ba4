/*
 * Translates the program's Russian texts through Qt's translators and keeps the installed
 * catalogues in one shared static, which useLanguage replaces as a whole. uiText first asks for a
 * text whole. Then it tries it as a pattern with its numbers, paths and «quoted» names taken out.
 * Then it tries a leading part, a trailing "*" or a trailing bracketed remark. Last, it goes piece
 * by piece between separators. Pieces still not found stay Russian and are appended to the file
 * named by VELUND_UNTRANSLATED_LOG.
 */
#include "gui/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

#include "gui/qt_conversions.h"

namespace velund::gui {

namespace {

constexpr const char* kContext = "velund";

// Owns the installed translators, which must stay alive while installed; removeLanguage therefore
// uninstalls each one before resetting it.
struct Catalogues {
    Language language = Language::Russian;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Catalogues& catalogues() {
    static Catalogues c;
    return c;
}

QString lookUp(const QString& text) {
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(kContext, source.constData());
}

// QCoreApplication::translate returns the source text when nothing is found. An entry whose
// translation equals its source therefore counts as missing.
bool found(const QString& text, QString& translated) {
    translated = lookUp(text);
    return translated != text;
}

// The text with every number, path and «quoted» name as %1, %2...; the
// values taken out in `values`, a quoted name in its English when the
// catalogue has it whole ("новая печать").
QString patternOf(const QString& text, QStringList& values) {
    // Matches three kinds of value: a «quoted» name, a path starting with "/" at the start or
    // after whitespace, and a number with "." or "," groups. "Страница 3 из 12" gives "Страница %1
    // из %2" with the values 3 and 12.
    static const QRegularExpression parts(
        QStringLiteral("«[^»]*»|(?<!\\S)/\\S+|\\d+(?:[.,]\\d+)*"));
    QString pattern;
    qsizetype at = 0;
    for (auto it = parts.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += text.mid(at, m.capturedStart() - at);
        QString value = m.captured();
        const bool quoted = value.startsWith(QChar(0x00AB));
        // The quoted name is looked up by its inner text alone and stays as it is when not found.
        if (quoted) value = lookUp(value.mid(1, value.size() - 2));
        values << value;
        const QString slot = QStringLiteral("%") + QString::number(values.size());
        pattern += quoted ? QStringLiteral("«") + slot + QStringLiteral("»") : slot;
        at = m.capturedEnd();
    }
    return pattern + text.mid(at);
}

// The pattern with %1, %2... replaced by the values, in one pass.
QString filledIn(const QString& pattern, const QStringList& values) {
    // Works in one pass, so a value that itself holds "%2" is not filled in again. A slot with no
    // matching value is copied literally.
    static const QRegularExpression slot(QStringLiteral("%(\\d+)"));
    QString text;
    qsizetype at = 0;
    for (auto it = slot.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += pattern.mid(at, m.capturedStart() - at);
        const int n = m.captured(1).toInt();
        text += n >= 1 && n <= values.size() ? values[n - 1] : m.captured();
        at = m.capturedEnd();
    }
    return text + pattern.mid(at);
}

bool foundAsPattern(const QString& text, QString& translated) {
    QStringList values;
    const QString pattern = patternOf(text, values);
    if (values.isEmpty() || !found(pattern, translated)) return false;
    translated = filledIn(translated, values);
    return true;
}

void noteUntranslated(const QString& text) {
    // The variable is read once per process. With it unset nothing is written, and a failed open
    // is ignored.
    static const QString log = qEnvironmentVariable("VELUND_UNTRANSLATED_LOG");
    if (log.isEmpty()) return;
    QFile file(log);
    if (file.open(QIODevice::Append | QIODevice::Text)) file.write(text.toUtf8() + '\n');
}

// The English of one text: whole, as a pattern, or without a closing
// remark in brackets that holds no Russian (a system's own words).
bool translatedCore(const QString& text, QString& translated) {
    if (found(text, translated) || foundAsPattern(text, translated)) return true;
    // A part of a longer message, kept in the catalogue with what follows it.
    for (const QString& follower : {QStringLiteral(": "), QStringLiteral(" ")})
        if (found(text + follower, translated) && translated.endsWith(follower)) {
            // The text was found only with ": " or " " after it. That tail, which the translation
            // must also end with, is cut off.
            translated.chop(follower.size());
            return true;
        }
    // A changed design's name ends in "*".
    if (text.endsWith('*') && translatedCore(text.chopped(1), translated)) {
        // The call is recursive, so a starred name gets every fallback; the star is added back
        // after the translation.
        translated += '*';
        return true;
    }
    // Group 2 is the last bracketed remark, with the spaces before it and no nested brackets. It
    // is copied unchanged, and only when it holds no Cyrillic and the part before it translates.
    static const QRegularExpression remark(QStringLiteral("^(.*\\S)(\\s*\\([^()]*\\))$"));
    const QRegularExpressionMatch m = remark.match(text);
    if (!m.hasMatch() || hasCyrillic(m.captured(2)) || !translatedCore(m.captured(1), translated))
        return false;
    translated += m.captured(2);
    return true;
}

QString piece(const QString& text) {
    const QString core = text.trimmed();
    if (!hasCyrillic(core)) return text;
    QString translated;
    if (!translatedCore(core, translated)) {
        noteUntranslated(core);
        return text;
    }
    const qsizetype lead = text.indexOf(core);
    return text.left(lead) + translated + text.mid(lead + core.size());
}

}  // namespace

// Only the prefix is checked, so "ru" and "ru_RU" both give Russian.
Language languageForLocale(const QString& localeName) {
    return localeName.startsWith(QStringLiteral("ru")) ? Language::Russian : Language::English;
}

bool desktopDialogsSpeak(Language language, const QString& localeName) {
    return languageForLocale(localeName) == language;
}

QString languageCode(Language language) {
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

bool languageFromCode(const QString& code, Language& language) {
    if (code == QStringLiteral("ru"))
        language = Language::Russian;
    else if (code == QStringLiteral("en"))
        language = Language::English;
    else
        return false;
    return true;
}

void removeLanguage() {
    Catalogues& c = catalogues();
    for (auto* t : {&c.program, &c.qt}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    c.language = Language::Russian;
}

// Clearing first keeps repeated calls from stacking translators. Qt's catalogue is optional, and
// its absence is not an error.
bool useLanguage(Language language, const std::filesystem::path& dataFolder) {
    removeLanguage();
    Catalogues& c = catalogues();
    c.language = language;
    const QString code = languageCode(language);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        c.qt = std::move(qt);
    }
    if (language == Language::Russian) return true;
    auto program = std::make_unique<QTranslator>();
    const QString folder = QString::fromStdString((dataFolder / "translations").string());
    // On failure, the call again with Russian reinstalls Qt's Russian catalogue. It cannot recurse
    // further, because Russian returns at once above.
    if (!program->load(QStringLiteral("velund_") + code, folder)) {
        // The window stays Russian, and so do Qt's own dialogs.
        useLanguage(Language::Russian, dataFolder);
        return false;
    }
    QCoreApplication::installTranslator(program.get());
    c.program = std::move(program);
    return true;
}

Language currentLanguage() {
    return catalogues().language;
}

bool hasCyrillic(const QString& text) {
    for (const QChar ch : text)
        if (ch.unicode() >= 0x0400 && ch.unicode() <= 0x04FF) return true;
    return false;
}

QString uiText(const QString& text) {
    // With no program catalogue, as for Russian, texts are returned untouched without any lookup.
    if (!catalogues().program || !hasCyrillic(text)) return text;
    QString translated;
    if (translatedCore(text, translated)) return translated;
    // Piece by piece, the separators kept.
    static const QRegularExpression separators(QStringLiteral(": |; | — |\\n|, +"));
    QString result;
    qsizetype at = 0;
    for (auto it = separators.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Each piece between separators is translated on its own, and the separator itself is
        // kept. ", +" matches a comma followed by any run of spaces.
        result += piece(text.mid(at, m.capturedStart() - at)) + m.captured();
        at = m.capturedEnd();
    }
    return result + piece(text.mid(at));
}

QString uiText(const std::string& text) {
    return uiText(toQt(text));
}

QString uiText(const char* text) {
    return uiText(QString::fromUtf8(text));
}

QString uiWholeText(const std::string& text) {
    const QString source = toQt(text);
    // The text is looked up only whole, so a font or file name is never split into pieces or
    // patterns.
    if (!catalogues().program || !hasCyrillic(source)) return source;
    return lookUp(source);
}

}  // namespace velund::gui
