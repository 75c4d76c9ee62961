// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's catalogues are built into it, under this folder.
constexpr char kCatalogues[] = ":/i18n";

// True only when the catalogue both loads and installs; after either failure no translator is left
// behind, so the caller can go on to its next language.
bool Install(QCoreApplication &application, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder) && application.installTranslator(translator))
        return true;
    // Its parent, the application, would otherwise keep the unused translator for as long as it
    // lives itself.
    delete translator;
    return false;
}

} // namespace

// Order decides: given "en-GB", "de" the search ends at English and German is not tried.
QString InstallTranslations(QCoreApplication &application, const QStringList &languages)
{
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        // QTranslator tries "velvorn_de_AT", then "velvorn_de".
        if (Install(application, QStringLiteral("velvorn_") + language, QString::fromLatin1(kCatalogues))) {
            // The result is ignored on purpose: without Qt's catalogue the program's own texts
            // stay translated.
            Install(application, QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return language;
        }
    }
    return {};
}

QString InstallTranslations(QCoreApplication &application)
{
    return InstallTranslations(application, QLocale::system().uiLanguages());
}
