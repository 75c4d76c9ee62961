#include "app/finderapp.h"

#include <QApplication>

namespace {
CFinderApp theApp;
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    theApp.InitApplication();
    return 0;
}
