// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/finderapp.h"

#include "ui/finderdlg.h"

bool CFinderApp::InitApplication()
{
    CFinderDlg mainWindow(m_defaultPrinter);
    mainWindow.DoModal();
    return false;
}
