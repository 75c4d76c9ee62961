// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminal.h"

#include <cstdio>

namespace CommandLine {

void Complain(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    std::fprintf(stderr, "velvorn: %s\n", text.toLocal8Bit().constData());
}

void WriteLine(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

} // namespace CommandLine
