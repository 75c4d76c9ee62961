// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminal.h"

#include <QChar>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace CommandLine {

namespace {

// A control character as a C string writes it, so that a message shows it
// rather than passing it to the terminal: "\n", "\x1b", "\u202e".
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
        return character > 0xff ? QStringLiteral("\\u%1").arg(uint(character), 4, 16, QLatin1Char('0'))
                                : QStringLiteral("\\x%1").arg(uint(character), 2, 16, QLatin1Char('0'));
    }
}

// The characters that reorder the text after them on a terminal (the
// embeddings, overrides and isolates, and the marks), so that a name
// quoted in a message cannot turn the rest of the line around.
bool ReordersText(char32_t character)
{
    return character == 0x061c || character == 0x200e || character == 0x200f
           || (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
}

} // namespace

void Complain(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t character : text.toUcs4()) {
        if (QChar::category(character) == QChar::Other_Control || ReordersText(character))
            shown += Visible(character);
        else
            shown += QString::fromUcs4(&character, 1);
    }
    std::fprintf(stderr, "velvorn: %s\n", shown.toLocal8Bit().constData());
}

namespace {
// The first reason a write to standard output failed, kept until the end:
// the stream's own error flag says only that one did.
int g_outputError = 0;

void Write(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) && !g_outputError)
        g_outputError = errno ? errno : EIO;
}
} // namespace

void WriteLine(const QString &text)
{
    Write(text.toLocal8Bit() + '\n');
}

void WriteText(const QString &text)
{
    Write(text.toLocal8Bit());
}

QString FinishOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 && !g_outputError)
        g_outputError = errno ? errno : EIO;
    if (!g_outputError && std::ferror(stdout))
        g_outputError = EIO;
    return g_outputError ? QString::fromLocal8Bit(std::strerror(g_outputError)) : QString();
}

} // namespace CommandLine
