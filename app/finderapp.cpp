#include "app/finderapp.h"

#include "ui/finderdlg.h"

bool CFinderApp::InitApplication()
{
    CFinderDlg mainWindow(m_defaultPrinter);
    mainWindow.DoModal();
    return false;
}
