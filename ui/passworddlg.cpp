// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/passworddlg.h"

#include "controls/editbox.h"
#include "controls/textlabel.h"
#include "res/resourceids.h"
#include "res/templates.h"

namespace {

// Whole sentences, so that each language words them its own way.
QString Question(const QString &printer, bool refusedBefore)
{
    // With no printer name the sentence speaks of the print service, since filling "%1" with
    // nothing would leave bare quotes.
    if (printer.isEmpty())
        return refusedBefore ? CPasswordDlg::tr("The print service refused the password. Please try again.")
                             : CPasswordDlg::tr("The print service asks for a password.");
    // The name goes in after translation, so a language may put %1 wherever its sentence needs it.
    return (refusedBefore ? CPasswordDlg::tr("Printer \"%1\" refused the password. Please try again.")
                          : CPasswordDlg::tr("Printer \"%1\" asks for a password."))
        .arg(printer);
}

} // namespace

CPasswordDlg::CPasswordDlg(QWidget *parent, const QString &printer, bool refusedBefore)
    : Dialog(PasswordPromptTemplate(), parent),
      m_question(Question(printer, refusedBefore))
{
}

bool CPasswordDlg::OnEvent(Event &event)
{
    // OK is usable while a user name is given.
    if (event.message == Message::Command && event.code == Notification::EditChange
        && event.controlId == Id::UserEdit) {
        // Refreshes both members from the fields, so the test below sees the name as it now
        // stands; clearing the field disables OK.
        DoDataExchange(true);
        if (QWidget *ok = GetDlgItem(Id::Ok))
            ok->setEnabled(!UserName.isEmpty());
        return true;
    }
    // A password edit counts as handled but changes nothing here: OK depends on the user name
    // alone, even with an empty password.
    return event.message == Message::Command && event.code == Notification::EditChange
           && event.controlId == Id::PasswordEdit;
}

bool CPasswordDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (auto *question = Item<TextLabel>(Id::PasswordQuestion))
        question->setText(m_question);
    // The test reads the member, not the field, so a login name has to be in UserName before the
    // dialog opens.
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
    // Both fields or nothing: with either one missing, no member and no field is touched.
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
