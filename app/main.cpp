// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/finderapp.h"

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

// Qt ends the program when no display can be opened; the user is told so in
// one line, not with Qt's notes and an abort. Notes from a start that works
// are shown after it.
void OnStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtFatalMsg) {
        g_startupNotes << text.toLocal8Bit();
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fputs("velvorn: cannot open the display: DISPLAY is not set (velvorn --export FILE needs none)\n", stderr);
    else
        std::fprintf(stderr, "velvorn: cannot open the display \"%s\"\n", display.constData());
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine::Arguments arguments = CommandLine::SplitArguments(argc, argv);
    if (CommandLine::WorksWithoutWindow(arguments)) {
        // A practice sheet needs no display, whatever the desktop's platform:
        // the page is drawn off screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        CommandLine::KeepQtQuiet();
        QtArguments programOnly(argv[0], {});
        QGuiApplication application(programOnly.Count(), programOnly.Values());
        QCoreApplication::setApplicationName(QStringLiteral("velvorn"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELVORN_VERSION));
        return CommandLine::RunWithoutWindow(arguments);
    }
    // Bad options are refused before any window.
    int status = CommandLine::kDone;
    const std::optional<CommandLine::WindowStart> start = CommandLine::ReadWindowStart(arguments, status);
    if (status != CommandLine::kDone)
        return status;

    QtArguments qtOptions(argv[0], arguments.qt);
    const QtMessageHandler usual = qInstallMessageHandler(OnStartupMessage);
    QApplication application(qtOptions.Count(), qtOptions.Values());
    qInstallMessageHandler(usual);
    for (const QByteArray &note : g_startupNotes)
        std::fprintf(stderr, "%s\n", note.constData());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velvorn.chordscalefinder"));
    if (start)
        theApp.InitApplication(start->state, start->tuningRow);
    else
        theApp.InitApplication();
    return 0;
}
