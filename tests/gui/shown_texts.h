// The texts a user reads in the designer's windows: every widget's text,
// title and tool tip, every menu item and tab, every message. The GUI tests
// note what each of them showed; at the end of the run each must have its
// English (English catalogue installed, no Cyrillic left).
//
// Left out: what the user typed or the design holds (the boxes' texts and
// their tool tips that repeat them), the names of installed fonts, the recent files, and the
// "Язык / Language" menu, where each language is named in itself.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

namespace velund::gui::testing {

// The texts of `root` and of every widget, menu and tab under it.
QStringList textsShownIn(const QWidget& root);

// Notes texts for the check at the end of the run.
void noteShownTexts(const QStringList& texts);
void noteShownTexts(const std::vector<std::string>& texts);

// The noted texts (and `texts`) whose English still holds Cyrillic, with
// the English catalogue of the build's data folder installed for the check.
// Sets `loaded` false when that catalogue cannot be loaded.
QStringList untranslatedTexts(bool& loaded);

}  // namespace velund::gui::testing
