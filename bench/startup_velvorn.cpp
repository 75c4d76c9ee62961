// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, ended at its first painted frame.
#include "firstpaint.h"
#include "print/defaultprinter.h"
#include "ui/finderdlg.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DefaultPrinter printer;
    CFinderDlg window(printer);
    ExitOnFirstPaint watcher;
    window.installEventFilter(&watcher);
    window.DoModal();
    return 1;
}
