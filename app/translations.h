// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Shows the program in the first of the user's languages, in order of
// preference ("fr-FR", "de"; QLocale::system().uiLanguages() by default,
// which follows LANGUAGE and then the locale), that it is translated into,
// with Qt's own texts in that language too where they are installed.
// English, the program's own, or a list with none of its languages loads
// nothing. Answers the language asked for that was loaded ("pt_BR",
// "de_AT" for German), or nothing.
QString InstallTranslations(QCoreApplication &application, const QStringList &languages);
QString InstallTranslations(QCoreApplication &application);
