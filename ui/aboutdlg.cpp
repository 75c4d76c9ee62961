#include "ui/aboutdlg.h"

#include "res/templates.h"

CAboutDlg::CAboutDlg(QWidget *parent) : Dialog(AboutBoxTemplate(), parent) {}
