// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printrun.h"

#include "controls/editbox.h"
#include "controls/textlabel.h"
#include "res/resourceids.h"
#include "support/finderwindow.h"
#include "support/windowdriver.h"
#include "ui/passworddlg.h"
#include "ui/titledlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

// Clicks "Print" while a 10 ms timer looks for the modal window on top, records what it shows and
// answers it. The click starts the run and the timer stops when it returns, so results and dialogs
// belong to that one click.
void PrintRun::Run(FinderWindow &f)
{
    // A QPointer turns null when its dialog is destroyed, so a later dialog at the same address is
    // not taken for one already handled.
    QList<QPointer<QWidget>> handled;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || handled.contains(modal))
            return;
        // Marked before it is answered, because the answer may run an event loop in which the
        // timer fires again.
        handled << modal;
        if (auto *password = qobject_cast<CPasswordDlg *>(modal)) {
            passwordQuestions << password->Item<TextLabel>(Id::PasswordQuestion)->text();
            passwordUsers << password->Item<EditBox>(Id::UserEdit)->text();
            if (atPassword)
                atPassword(*password);
            else
                QTest::keyClick(password, Qt::Key_Escape);
        } else if (auto *prompt = qobject_cast<CTitleDlg *>(modal)) {
            // What the prompt opened with is read before atPrompt can change it.
            promptOpened = true;
            promptTitle = prompt->TitleText;
            okEnabledAtOpen = prompt->GetDlgItem(1)->isEnabled();
            windowEnabledAtPrompt = f.window.isEnabled();
            if (atPrompt)
                atPrompt(*prompt);
            else
                QTest::keyClick(prompt, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            reasons << box->informativeText();
            captions << box->windowTitle();
            allMessagesWarnWithOkOnly = allMessagesWarnWithOkOnly && box->icon() == QMessageBox::Warning
                                        && box->standardButtons() == QMessageBox::Ok;
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start();
    WindowDriver::Click(*f.window.GetDlgItem(Id::Print));
    watcher.stop();
}
