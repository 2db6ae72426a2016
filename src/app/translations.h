#pragma once

#include <QLocale>

// The program's texts and Qt's own (file and print dialogs, message box
// buttons) in the locale's language, when there is a translation for it.
namespace Translations {

// Installs the translators for `locale` in place of any installed before;
// false when the program has no translation for its language (English
// needs none).
bool install(const QLocale& locale = QLocale());

// The languages the program ships ("de", "es", "fr").
QStringList shipped();

} // namespace Translations
