// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/finderapp.h"

#include <QApplication>

namespace {
CFinderApp theApp;
}

int main(int argc, char *argv[])
{
    if (argc > 1) {
        // A practice sheet needs no display: the page is drawn off screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        CommandLine::KeepQtQuiet();
        QGuiApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("velvorn"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELVORN_VERSION));
        return CommandLine::Run(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velvorn.chordscalefinder"));
    theApp.InitApplication();
    return 0;
}
