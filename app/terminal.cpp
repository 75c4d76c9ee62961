// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminal.h"

#include <QChar>
#include <QList>

#include <cstdio>

namespace CommandLine {

namespace {

// A control character as a C string writes it, so that a message shows it
// rather than passing it to the terminal: "\n", "\x1b".
QString Visible(char32_t character)
{
    switch (character) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        return QStringLiteral("\\x%1").arg(uint(character), 2, 16, QLatin1Char('0'));
    }
}

} // namespace

void Complain(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t character : text.toUcs4()) {
        if (QChar::category(character) == QChar::Other_Control)
            shown += Visible(character);
        else
            shown += QString::fromUcs4(&character, 1);
    }
    std::fprintf(stderr, "velvorn: %s\n", shown.toLocal8Bit().constData());
}

void WriteLine(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

} // namespace CommandLine
