#pragma once

#include <QLocale>
#include <QString>

// The editor speaks German ("de"), English ("en", the language its texts are
// written in), French ("fr") and Russian ("ru").

// The language to show: the one the override names (TAMLOR_LANG's value: a
// language code such as "ru", or a locale name such as "ru_RU.UTF-8"), else
// the system's, when it is one of the four; English otherwise.  An override
// naming another language is ignored with a warning.
QString editor_language(const QString& override_value, const QLocale& system);

// Shows the application's texts in the language from now on: the editor's own
// translations (built into the program) and, where the system has them, Qt's
// for its standard buttons and dialogs.  Replaces the language of an earlier
// call; English leaves the code's texts but for the singular forms of texts
// that count.  False for a language the editor has no translations for (the
// texts then stay English).
bool install_language(const QString& language);
