// SPDX-License-Identifier: GPL-3.0-or-later
// The print run: one page of the chart on the system's default printer,
// under a title the user confirms.
#include "ui/finderdlg.h"

#include "controls/spokennotice.h"
#include "print/chartpage.h"
#include "print/pagetitle.h"
#include "print/printeraccess.h"
#include "print/printrun.h"
#include "res/templates.h"
#include "text/modeltext.h"
#include "text/userspeech.h"
#include "ui/passworddlg.h"
#include "ui/titledlg.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>
#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

// Releases the print font before the printer it was made on goes.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(FontObject &font) : m_font(font) {}
    ReleaseOnExit(const ReleaseOnExit &) = delete;
    ReleaseOnExit &operator=(const ReleaseOnExit &) = delete;
    ~ReleaseOnExit() { m_font.DeleteObject(); }

private:
    FontObject &m_font;
};

// Overwrites a password where it is held, in every copy that shares it,
// before it is let go. Text that Qt keeps in the program's own constant data
// (a literal) was never typed and is not written to.
void Wipe(QString &password)
{
    if (password.data_ptr().isMutable())
        std::fill_n(const_cast<QChar *>(password.constData()), password.size(), QChar());
    password.clear();
}

// The login the user gave in this print run: it serves every step of the
// run, and a retry starts from the name the user typed. Wiped at the end
// of the run.
class RunLogin {
public:
    RunLogin() = default;
    RunLogin(const RunLogin &) = delete;
    RunLogin &operator=(const RunLogin &) = delete;
    ~RunLogin()
    {
        if (m_given)
            Wipe(m_given->password);
    }
    std::optional<PrinterLogin> &Given() { return m_given; }

private:
    std::optional<PrinterLogin> m_given;
};

// Marks the window as printing while alive.
class PrintingWhileAlive {
public:
    explicit PrintingWhileAlive(bool &printing) : m_printing(printing) { m_printing = true; }
    PrintingWhileAlive(const PrintingWhileAlive &) = delete;
    PrintingWhileAlive &operator=(const PrintingWhileAlive &) = delete;
    ~PrintingWhileAlive() { m_printing = false; }

private:
    bool &m_printing;
};

} // namespace

void CFinderDlg::PrintChart()
{
    bool sent = false;
    {
        const PrintingWhileAlive printing(m_printing);
        // Nothing in the window may change while the run asks the print
        // service, prompts for the title or prints.
        const DisabledOwner disabled(this);
        // Shared with the print service's threads, which may outlive the run.
        const auto login = std::make_shared<RunLogin>();
        m_printers.SetPasswordPrompt([this, login](const QString &printer, bool refusedBefore) {
            std::optional<PrinterLogin> &given = login->Given();
            // Asked again on the next step's connection: what was taken then
            // serves now.
            if (given && !refusedBefore)
                return given;
            if (given)
                Wipe(given->password);
            const std::optional<PrinterLogin> answer =
                AskPrinterPassword(printer, refusedBefore, given ? given->user : QString());
            given = answer;
            return answer;
        });
        [this, &sent] {
            const PrinterDevice found = m_printers.CreateDefaultPrinterDevice();
            const std::unique_ptr<PrintDevice> &printer = found.device;
            if (!printer) {
                // A user who declined to give a password has been told enough.
                if (!found.problem.declined)
                    ShowPrintMessage(QCoreApplication::translate(kPrintContext, kNoPrinterMessage),
                                     found.problem.reason);
                return;
            }
            const ReleaseOnExit releaseFont(PrintFont);
            if (const QString problem = PreparePage(*printer, PrintScreenFont(), PageLayout, PrintFont);
                !problem.isEmpty()) {
                ShowPrintMessage(problem);
                return;
            }

            CTitleDlg prompt(this);
            // The chosen chord's or scale's name as the list shows it, which
            // is the name said in the user's language.
            prompt.TitleText = ModelText(m_shown.spokenChosenName);
            if (prompt.DoModal() != Dialog::Confirmed)
                return;
            PrintTitle = PrintableTitle(prompt.TitleText);
            const PageLook look{{}, m_leftHanded, false};
            const PrintResult printed =
                PrintPage(*printer, ShownView(), model::chartPageWords(ShownView(), look.frets, UsersSheetWords()),
                          PrintTitle, PageLayout, PrintFont.Handle(), look);
            sent = printed.outcome == PageOutcome::Printed;
            if (printed.outcome == PageOutcome::Failed && !printed.problem.declined)
                ShowPrintMessage(QCoreApplication::translate(kPrintContext, kFailedToPrint), printed.problem.reason);
        }();
    }
    // Said once the focus is back where it was, so that nothing said of the
    // focus cuts it short; nothing is shown.
    if (sent)
        m_printNotice->Say(tr("Sent to the printer: %1").arg(PrintTitle));
    m_printers.SetPasswordPrompt({});
    // A close asked for during the run is carried out now, however it ended.
    if (std::exchange(m_closeAfterPrinting, false))
        OnCancel();
}

void CFinderDlg::OnCancel()
{
    if (m_printing) {
        m_closeAfterPrinting = true;
        return;
    }
    Dialog::OnCancel();
}

std::optional<PrinterLogin> CFinderDlg::AskPrinterPassword(const QString &printer, bool refusedBefore,
                                                           const QString &typedUser)
{
    CPasswordDlg prompt(this, printer, refusedBefore);
    const passwd *account = ::getpwuid(::getuid());
    prompt.UserName = !typedUser.isEmpty() ? typedUser
                      : account            ? QString::fromLocal8Bit(account->pw_name)
                                           : qEnvironmentVariable("USER");
    const bool confirmed = prompt.DoModal() == Dialog::Confirmed;
    // A deep copy, so that the prompt's own is wiped whatever becomes of it.
    std::optional<PrinterLogin> login;
    if (confirmed)
        login = PrinterLogin{prompt.UserName, QString(prompt.Password.constData(), prompt.Password.size())};
    Wipe(prompt.Password);
    return login;
}

ScreenFont CFinderDlg::PrintScreenFont() const
{
    // The window's own font, to be printed at the same size on paper.
    return ScreenFontOf(MainWindowFont(), logicalDpiX(), logicalDpiY());
}

void CFinderDlg::ShowPrintMessage(const QString &text, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    // The service's own words, beneath the message people know.
    box.setInformativeText(reason);
    RunModalOver(box, this);
}
