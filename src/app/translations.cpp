#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>


namespace Translations {

namespace {
// Owned by the application, so that they go with it.
QPointer<QTranslator> ours, qts, plurals;

void remove(QPointer<QTranslator>& translator)
{
    delete translator.data(); // removes itself from the application
    translator.clear();
}

QTranslator* load(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}
} // namespace

QStringList shipped()
{
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarnwell_*.qm")}))
        languages << file.mid(9, file.size() - 12);
    return languages;
}

bool install(const QLocale& locale)
{
    remove(ours);
    remove(qts);
    // English's own plural forms, under whichever language is installed.
    if (!plurals) {
        plurals = new QTranslator(QCoreApplication::instance());
        if (!plurals->load(QStringLiteral(":/i18n/plurals_en.qm")) || !QCoreApplication::installTranslator(plurals))
            remove(plurals);
    }
    ours = load(locale, QStringLiteral("tarnwell"), QStringLiteral(":/i18n"));
    if (!ours)
        return false;
    // Qt's own dialogs and buttons, from the distribution's Qt translations.
    qts = load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

} // namespace Translations
