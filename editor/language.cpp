/*
 * Chooses one of four languages and installs its translators. editor_language tries the override,
 * then the system locale, then English. install_language first removes the translators of its last
 * call, tracked by the two QPointers, then loads the editor's file from resources and, except for
 * English, Qt's qtbase file.
 */
#include "editor/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <iterator>

namespace {

const QLocale::Language kSpoken[] = {QLocale::German, QLocale::English, QLocale::French,
                                     QLocale::Russian};

bool spoken(QLocale::Language language) {
    return std::find(std::begin(kSpoken), std::end(kSpoken), language) != std::end(kSpoken);
}

QString code(QLocale::Language language) {
    // For example, Russian gives the name "ru_RU" and so the code "ru".
    return QLocale(language).name().section('_', 0, 0);
}

// Owned by the application, so they go with it.
QPointer<QTranslator> own_texts;
QPointer<QTranslator> qt_texts;

void remove(QPointer<QTranslator>& translator) {
    // Unregistered before deletion so the application holds no pointer to a deleted translator; a
    // null QPointer is skipped.
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace

QString editor_language(const QString& override_value, const QLocale& system) {
    if (!override_value.isEmpty()) {
        const QLocale::Language wanted = QLocale(override_value).language();
        if (spoken(wanted)) return code(wanted);
        qWarning("TAMLOR_LANG=%s is none of de, en, fr, ru; the system's language applies",
                 qPrintable(override_value));
    }
    return spoken(system.language()) ? code(system.language()) : QStringLiteral("en");
}

bool install_language(const QString& language) {
    // Both go first, so a failed load leaves the texts in English.
    remove(own_texts);
    remove(qt_texts);

    // English has a file too: the singular of the texts that count ("1 part").
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QStringLiteral(":/i18n/tamlor_%1.qm").arg(language))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    own_texts = own;
    if (language == QLatin1String("en")) return true;

    // Qt's texts of its message box buttons, file and colour dialogs.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qt_texts = qt;
    } else {
        // A missing qtbase file is no failure: only the editor's own texts change.
        delete qt;
    }
    return true;
}
