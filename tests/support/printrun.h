// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QStringList>

#include <functional>

class CPasswordDlg;
class CTitleDlg;
struct FinderWindow;

// One click on "Print", with the title prompt answered as told and every
// message box read and dismissed with OK.
struct PrintRun {
    std::function<void(CTitleDlg &prompt)> atPrompt; // default: Enter accepts the title
    std::function<void(CPasswordDlg &prompt)> atPassword; // default: Escape declines
    QStringList passwordQuestions; // what each password prompt said
    QStringList passwordUsers;     // the user name each opened with
    bool promptOpened = false;
    QString promptTitle;
    bool okEnabledAtOpen = false;
    bool windowEnabledAtPrompt = true;
    QStringList messages;
    QStringList reasons; // the boxes' informative texts
    QStringList captions;
    bool allMessagesWarnWithOkOnly = true;

    void Run(FinderWindow &f);
};
