// The designer's words in the user's language. The program's own Russian
// texts are the source texts of Qt's translation catalogue
// (translations/velund_en.ts); the headless code keeps them as they are, and
// every place that shows one in a window passes it through uiText().
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace velund::gui {

enum class Language { Russian, English };

// Russian for a ru_* locale name, English for any other.
Language languageForLocale(const QString& localeName);
// Whether the desktop's own dialogs (a file chooser of the desktop's
// toolkit), which speak the locale's language, speak `language` as well.
// Where they do not, the program asks Qt for its own dialogs, which speak
// the language installed by useLanguage().
bool desktopDialogsSpeak(Language language, const QString& localeName);
// "ru" or "en"; the language for "ru"/"en", nothing else.
QString languageCode(Language language);
bool languageFromCode(const QString& code, Language& language);

// Installs the catalogue of `language` (the program's from
// <data>/translations, Qt's own dialogs' from Qt's translations folder) in
// place of the ones installed before. Russian needs no catalogue of the
// program. False when the program's catalogue cannot be loaded: Russian is
// installed instead, Qt's dialogs' catalogue with it.
bool useLanguage(Language language, const std::filesystem::path& dataFolder);
// The language installed last (Russian before any).
Language currentLanguage();
// Removes every catalogue useLanguage() installed: the source texts again.
void removeLanguage();

// The text in the language in use. A text that is not in the catalogue as
// a whole is looked up with its numbers and «quoted» names as placeholders,
// then piece by piece between ": ", " — ", "; ", ", " and line breaks;
// whatever is still not found stays as it is.
QString uiText(const std::string& text);
QString uiText(const QString& text);
QString uiText(const char* text);
// Only a text found whole: list items that may be names (fonts, files).
QString uiWholeText(const std::string& text);

// True when the text holds a Cyrillic letter.
bool hasCyrillic(const QString& text);

}  // namespace velund::gui
