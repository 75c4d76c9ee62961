// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/passworddlg.h"

#include "controls/editbox.h"
#include "controls/textlabel.h"
#include "res/resourceids.h"
#include "res/templates.h"

CPasswordDlg::CPasswordDlg(QWidget *parent, const QString &printer, bool refusedBefore)
    : Dialog(PasswordPromptTemplate(), parent),
      m_question((printer.isEmpty() ? QStringLiteral("The print service") : QStringLiteral("Printer \"%1\"").arg(printer))
                 + (refusedBefore ? QStringLiteral(" refused the password. Please try again.")
                                  : QStringLiteral(" asks for a password.")))
{
}

bool CPasswordDlg::OnEvent(Event &event)
{
    // OK is usable while a user name is given.
    if (event.message == Message::Command && event.code == Notification::EditChange
        && event.controlId == Id::UserEdit) {
        DoDataExchange(true);
        if (QWidget *ok = GetDlgItem(Id::Ok))
            ok->setEnabled(!UserName.isEmpty());
        return true;
    }
    return event.message == Message::Command && event.code == Notification::EditChange
           && event.controlId == Id::PasswordEdit;
}

bool CPasswordDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (auto *question = Item<TextLabel>(Id::PasswordQuestion))
        question->setText(m_question);
    if (QWidget *ok = GetDlgItem(Id::Ok))
        ok->setEnabled(!UserName.isEmpty());
    // With the login name filled in, the password is what is left to type.
    if (QWidget *focus = GetDlgItem(UserName.isEmpty() ? Id::UserEdit : Id::PasswordEdit))
        focus->setFocus();
    return false;
}

void CPasswordDlg::DoDataExchange(bool toMembers)
{
    auto *user = Item<EditBox>(Id::UserEdit);
    auto *password = Item<EditBox>(Id::PasswordEdit);
    if (!user || !password)
        return;
    if (toMembers) {
        UserName = user->text();
        Password = password->text();
    } else {
        user->setText(UserName);
        password->setText(Password);
    }
}
