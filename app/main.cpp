// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/dowork.h"
#include "app/options.h"
#include "app/terminal.h"
#include "app/finderapp.h"
#include "app/translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

CFinderApp theApp;

// argv for the application object: the program's name and Qt's own options.
class QtArguments {
public:
    QtArguments(char *program, const QByteArrayList &options) : m_options(options)
    {
        m_argv.push_back(program);
        for (QByteArray &option : m_options)
            m_argv.push_back(option.data());
        m_argv.push_back(nullptr);
        m_argc = int(m_argv.size()) - 1;
    }
    int &Count() { return m_argc; }
    char **Values() { return m_argv.data(); }

private:
    QByteArrayList m_options;
    std::vector<char *> m_argv;
    int m_argc = 0;
};

QByteArrayList g_startupNotes;
// The platform and the display the user asked Qt for, if any.
QByteArray g_platform;
QByteArray g_display;

// The value of one of Qt's options, given as "-name value" or "-name=value".
QByteArray QtOptionValue(const QByteArrayList &options, const QByteArray &name)
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QByteArray &option = options[i];
        const QByteArray bare = option.mid(option.startsWith("--") ? 2 : 1);
        if (bare == name && i + 1 < options.size())
            return options[i + 1];
        if (bare.startsWith(name + '='))
            return bare.mid(name.size() + 1);
    }
    return {};
}

// Qt ends the program when its platform cannot start or no display can be
// opened; the user is told so in one line, naming what was asked for, not
// with Qt's notes and an abort. Notes from a start that works are shown
// after it.
void OnStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtFatalMsg) {
        g_startupNotes << text.toLocal8Bit();
        return;
    }
    const QByteArray display = g_display.isEmpty() ? qgetenv("DISPLAY") : g_display;
    if (!g_platform.isEmpty() && !g_platform.startsWith("xcb"))
        std::fprintf(stderr, "velvorn: cannot start the platform \"%s\"\n", g_platform.constData());
    else if (display.isEmpty())
        std::fputs("velvorn: cannot open the display: DISPLAY is not set (velvorn --export FILE needs none)\n", stderr);
    else
        std::fprintf(stderr, "velvorn: cannot open the display \"%s\"\n", display.constData());
    std::_Exit(1);
}

// Options are checked before the window's application object exists, and
// a refusal is said in the user's language: a bare application object
// holds the translators while `refuse` says why again.
template <typename Refusal>
int RefuseInUsersLanguage(char *program, const Refusal &refuse)
{
    QtArguments programOnly(program, {});
    const QCoreApplication bare(programOnly.Count(), programOnly.Values());
    InstallTranslations(*QCoreApplication::instance());
    return refuse();
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine::Arguments arguments = CommandLine::SplitArguments(argc, argv);
    if (CommandLine::CheckQtOptions(arguments, false) != CommandLine::kDone)
        return RefuseInUsersLanguage(argv[0], [&arguments] { return CommandLine::CheckQtOptions(arguments); });
    if (CommandLine::WorksWithoutWindow(arguments)) {
        if (!CommandLine::RoomToWork()) {
            return RefuseInUsersLanguage(argv[0], [] {
                CommandLine::Complain(CommandLine::Messages::tr("not enough memory to finish"));
                return CommandLine::kFailed;
            });
        }
        // A practice sheet needs no display, whatever the desktop's platform:
        // the page is drawn off screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        CommandLine::KeepQtQuiet();
        QtArguments programOnly(argv[0], {});
        QGuiApplication application(programOnly.Count(), programOnly.Values());
        InstallTranslations(application);
        QCoreApplication::setApplicationName(QStringLiteral("velvorn"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELVORN_VERSION));
        return CommandLine::RunWithoutWindow(arguments);
    }
    // Bad options are refused before any window.
    int status = CommandLine::kDone;
    const std::optional<CommandLine::WindowStart> start = CommandLine::ReadWindowStart(arguments, status, false);
    if (status != CommandLine::kDone) {
        return RefuseInUsersLanguage(argv[0], [&arguments, &status] {
            CommandLine::ReadWindowStart(arguments, status);
            return status;
        });
    }

    QtArguments qtOptions(argv[0], arguments.qt);
    g_platform = QtOptionValue(arguments.qt, "platform");
    if (g_platform.isEmpty())
        g_platform = qgetenv("QT_QPA_PLATFORM");
    g_display = QtOptionValue(arguments.qt, "display");
    const QtMessageHandler usual = qInstallMessageHandler(OnStartupMessage);
    QApplication application(qtOptions.Count(), qtOptions.Values());
    qInstallMessageHandler(usual);
    InstallTranslations(application);
    for (const QByteArray &note : g_startupNotes)
        std::fprintf(stderr, "%s\n", note.constData());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velvorn.chordscalefinder"));
    if (start)
        theApp.InitApplication(start->state, start->tuningRow, start->leftHanded);
    else
        theApp.InitApplication();
    return 0;
}
