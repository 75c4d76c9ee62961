// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/titledlg.h"

#include "controls/editbox.h"
#include "res/resourceids.h"
#include "res/templates.h"

CTitleDlg::CTitleDlg(QWidget *parent) : Dialog(TitlePromptTemplate(), parent) {}

bool CTitleDlg::OnEvent(Event &event)
{
    if (event.message == Message::Command && event.code == Notification::EditChange
        && event.controlId == Id::TitleEdit) {
        OnTitleChange();
        return true;
    }
    return false;
}

bool CTitleDlg::OnInitDialog()
{
    // The title has to be in the edit before OnTitleChange runs, as that call reads the edit back
    // into TitleText and would replace the title with whatever stood there.
    Dialog::OnInitDialog();
    // Writing an empty title raises no change, so OK is set here as well.
    OnTitleChange();
    return true;
}

void CTitleDlg::DoDataExchange(bool toMembers)
{
    auto *edit = Item<EditBox>(Id::TitleEdit);
    if (!edit)
        return;
    if (toMembers)
        TitleText = edit->text();
    else
        edit->setText(TitleText);
}

// Runs on each edit and once at opening. Without an OK button it returns before the exchange, so
// TitleText keeps its old value.
void CTitleDlg::OnTitleChange()
{
    QWidget *ok = GetDlgItem(Id::Ok);
    if (!ok)
        return;
    DoDataExchange(true);
    ok->setEnabled(!TitleText.isEmpty());
}
