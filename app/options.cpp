// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <algorithm>
#include <cstring>

namespace CommandLine {

// Turns the program's own arguments into a Parsed: QCommandLineParser checks them as text, then a
// pass over the raw bytes finds the export path. Mistakes go through Problem::Say, whose false is
// returned straight to the caller. RefuseAny needs Parse to have run, since it asks the parser
// what was set.
QString Help(const char *description)
{
    return Messages::tr(description);
}

QString Dashed(const QCommandLineOption &option)
{
    // The long name stands last: {"h", "help"} gives --help.
    return QStringLiteral("--") + option.names().constLast();
}

bool Parse(Problem &problem, const QByteArrayList &own, Parsed &parsed)
{
    for (const QCommandLineOption *option : parsed.options.All())
        parsed.parser.addOption(*option);
    // The parser skips the first element as the program's name, so a real argument there would be
    // lost.
    QStringList arguments{QStringLiteral("velvorn")};
    for (const QByteArray &argument : own)
        arguments << QString::fromLocal8Bit(argument);
    if (!parsed.parser.parse(arguments)) {
        QString error = parsed.parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return problem.Say(Messages::tr("%1; see velvorn --help").arg(error));
    }
    if (!parsed.parser.positionalArguments().isEmpty())
        return problem.Say(Messages::tr("unexpected \"%1\"; see velvorn --help")
                               .arg(parsed.parser.positionalArguments().constFirst()));
    // An option said twice is a mistake to point out, not a choice to guess;
    // notes to include or leave out are a list.
    const QStringList given = parsed.parser.optionNames();
    for (const QCommandLineOption *option : parsed.options.All()) {
        if (option == &parsed.options.include || option == &parsed.options.exclude)
            continue;
        // The parser lists an option once per use, under the name typed, so -h --help counts as
        // two.
        const auto times = std::count_if(given.begin(), given.end(),
                                         [option](const QString &name) { return option->names().contains(name); });
        if (times > 1)
            return problem.Say(Messages::tr("%1 is given %2 times; give it once").arg(Dashed(*option)).arg(times));
    }
    // The file name as its bytes stand on the command line, which need not
    // be text in the locale's encoding.
    for (qsizetype i = 0; i < own.size(); ++i) {
        const QByteArray &argument = own[i];
        if (argument == "--")
            break;
        if (argument.startsWith("--export=")) {
            parsed.exportPath = argument.mid(int(std::strlen("--export=")));
        } else if (argument.startsWith("--") && !argument.contains('=') && i + 1 < own.size()) {
            const QString name = QString::fromLatin1(argument.mid(2));
            for (const QCommandLineOption *option : parsed.options.All()) {
                if (option->names().contains(name) && !option->valueName().isEmpty()) {
                    if (option == &parsed.options.exportTo)
                        parsed.exportPath = own[i + 1];
                    // Steps over the value so that it is not read as an option: in --title
                    // --export=x the title is "--export=x" and no path is taken.
                    ++i;
                }
            }
        }
    }
    // With no bytes found above, the parser's text is converted back; it is empty too when
    // --export is absent.
    if (parsed.exportPath.isEmpty())
        parsed.exportPath = parsed.Value(parsed.options.exportTo).toLocal8Bit();
    return true;
}

// Stops at the first set option in the caller's order, so the message names just one.
bool RefuseAny(Problem &problem, const Parsed &parsed, std::initializer_list<const QCommandLineOption *> options,
               const QString &goesWith /* "%1 goes with ..." */)
{
    for (const QCommandLineOption *option : options) {
        if (parsed.IsSet(*option))
            return problem.Say(goesWith.arg(Dashed(*option)));
    }
    return true;
}

} // namespace CommandLine
