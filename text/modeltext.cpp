// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/modeltext.h"

#include "text/translatedspeech.h"

#include <QCoreApplication>

#include <string>

QString ModelText(std::string_view text)
{
    const TranslatedSpeech *words = CurrentWords();
    if (const QString *name = words ? words->Name(text) : nullptr)
        return *name;
    return ComposedText(text);
}

QString ComposedText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString TranslatedName(const char *context, std::string_view name)
{
    return QCoreApplication::translate(context, std::string(name).c_str());
}
