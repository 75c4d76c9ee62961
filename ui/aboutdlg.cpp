// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutdlg.h"

#include "res/templates.h"

CAboutDlg::CAboutDlg(QWidget *parent) : Dialog(AboutBoxTemplate(), parent) {}
