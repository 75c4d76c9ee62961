// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own options on the command line: told from the program's, and
// checked before Qt sees them.
#include "app/commandline.h"

#include "app/options.h"
#include "app/terminal.h"

#include <optional>

#include <sys/stat.h>

namespace CommandLine {
namespace {

// Qt's own options that take a value, and those that take none. Given with
// one dash or two; the program's --title and --name are its own.
constexpr const char *kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "name", "style", "stylesheet",
    "icon", "title", "visual", "im", "inputstyle"};
constexpr const char *kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The Qt option that `argument` is, with whether it takes the next argument
// as its value; nothing for any other argument.
std::optional<bool> QtOption(const QByteArray &argument)
{
    if (!argument.startsWith('-') || argument == "-" || argument == "--")
        return std::nullopt;
    const bool twoDashes = argument.startsWith("--");
    QByteArray name = argument.mid(twoDashes ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    const bool joined = equals >= 0;
    if (joined)
        name.truncate(equals);
    if (twoDashes && (name == "title" || name == "name"))
        return std::nullopt;
    for (const char *option : kQtValueOptions) {
        if (name == option)
            return !joined;
    }
    for (const char *option : kQtFlagOptions) {
        if (name == option && !joined)
            return false;
    }
    return std::nullopt;
}

// Whether `argument` is one of the program's own options that takes the
// next argument as its value ("--title", not "--title=X").
bool TakesNextAsValue(const QByteArray &argument)
{
    static const QByteArrayList taking = [] {
        QByteArrayList names;
        const Options options;
        for (const QCommandLineOption *option : options.All()) {
            for (const QString &name : option->names()) {
                if (!option->valueName().isEmpty())
                    names << (name.size() == 1 ? "-" : "--") + name.toLatin1();
            }
        }
        return names;
    }();
    return taking.contains(argument);
}

} // namespace

Arguments SplitArguments(int argc, char **argv)
{
    Arguments arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const std::optional<bool> qtOption = optionsEnded ? std::nullopt : QtOption(argument);
        if (!qtOption) {
            optionsEnded = optionsEnded || argument == "--";
            arguments.own << argument;
            // An option's value is that value, whatever it starts with: a
            // title "-reverse" is no Qt option.
            if (!optionsEnded && TakesNextAsValue(argument) && i + 1 < argc)
                arguments.own << QByteArray(argv[++i]);
            continue;
        }
        arguments.qt << argument;
        if (*qtOption && i + 1 < argc)
            arguments.qt << QByteArray(argv[++i]);
    }
    return arguments;
}

int CheckQtOptions(const Arguments &arguments, bool say)
{
    const bool withoutWindow = WorksWithoutWindow(arguments);
    for (qsizetype i = 0; i < arguments.qt.size(); ++i) {
        const QByteArray &option = arguments.qt[i];
        QByteArray name = option.mid(option.startsWith("--") ? 2 : 1);
        QByteArray value;
        if (const qsizetype equals = name.indexOf('='); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (QtOption(option).value_or(false) && i + 1 < arguments.qt.size()) {
            value = arguments.qt[++i];
        }
        const QString shown = QString::fromLocal8Bit(option);
        if (withoutWindow) {
            if (say)
                Complain((name == "title" ? Messages::tr("%1 is an option of the window, which does not open with "
                                                         "--export, --print, --list, --help or --version; did you "
                                                         "mean --title?")
                                          : Messages::tr("%1 is an option of the window, which does not open with "
                                                         "--export, --print, --list, --help or --version"))
                             .arg(shown));
            return kBadInput;
        }
        if (name == "stylesheet" || name == "qwindowicon" || name == "icon") {
            struct stat status {};
            if (::stat(value.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
                if (say)
                    Complain(Messages::tr("%1 \"%2\": not a regular file").arg(shown, QString::fromLocal8Bit(value)));
                return kBadInput;
            }
        }
    }
    return kDone;
}

bool WorksWithoutWindow(const Arguments &arguments)
{
    for (const QByteArray &argument : arguments.own) {
        if (argument == "--")
            break;
        const qsizetype equals = argument.indexOf('=');
        const QByteArray name = equals < 0 ? argument : argument.left(equals);
        for (const char *action : {"--export", "--print", "--list", "--name", "--help", "-h", "--version"}) {
            if (name == action)
                return true;
        }
    }
    return false;
}

void KeepQtQuiet()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Complain(text);
    });
}

} // namespace CommandLine
