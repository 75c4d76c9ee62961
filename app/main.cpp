#include "app/finderapp.h"

#include <QApplication>

namespace {
CFinderApp theApp;
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velvorn.chordscalefinder"));
    theApp.InitApplication();
    return 0;
}
