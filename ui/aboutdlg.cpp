// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutdlg.h"

#include "controls/textlabel.h"
#include "res/resourceids.h"
#include "res/templates.h"

CAboutDlg::CAboutDlg(QWidget *parent) : Dialog(AboutBoxTemplate(), parent) {}

bool CAboutDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Screen readers read the box's other lines when it opens, but not the
    // one under the picture: the version is the box's description too.
    if (const TextLabel *version = Item<TextLabel>(Id::AboutVersion))
        setAccessibleDescription(version->text());
    return true;
}
