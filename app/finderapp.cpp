// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/finderapp.h"

#include "ui/finderdlg.h"

// Both starts build the window as a local around the one m_defaultPrinter, so it is destroyed
// before they return.
bool CFinderApp::InitApplication()
{
    CFinderDlg mainWindow(m_defaultPrinter);
    mainWindow.DoModal();
    return false;
}

bool CFinderApp::InitApplication(const model::FinderState &state, int tuningRow, bool leftHanded)
{
    CFinderDlg mainWindow(m_defaultPrinter);
    // Must precede DoModal, which returns only after the window closes.
    mainWindow.OpenIn(state, tuningRow, leftHanded);
    mainWindow.DoModal();
    return false;
}
