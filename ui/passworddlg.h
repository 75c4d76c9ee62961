// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/dialog.h"

// The prompt for a printer that asks for a password: the user name, filled
// in with the login name, and the password, masked. It says which printer
// asks, and that the last password was refused when it was.
class CPasswordDlg final : public Dialog {
    Q_OBJECT
public:
    CPasswordDlg(QWidget *parent, const QString &printer, bool refusedBefore);

    QString UserName;
    QString Password;

protected:
    bool OnEvent(Event &event) override;
    bool OnInitDialog() override;
    void DoDataExchange(bool toMembers) override;

private:
    QString m_question;
};
