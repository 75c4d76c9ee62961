// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/defaultprinter.h"

#include "print/answering.h"
#include "print/pagedevice.h"

#include <QCoreApplication>

void DefaultPrinter::BindRunTo(QDeadlineTimer deadline)
{
    m_runDeadline = std::make_shared<PrintService::Deadline>(deadline);
}

PrintService::SharedDeadline DefaultPrinter::NewDeadline()
{
    if (m_runDeadline)
        return *m_runDeadline;
    return std::make_shared<PrintService::Deadline>(QDeadlineTimer(kServiceSeconds * 1000));
}

PrintService::PasswordPrompt DefaultPrinter::PromptOnThisThread() const
{
    if (!m_prompt)
        return {};
    // The window's thread waits for the service meanwhile, its events going
    // on, and runs the prompt among them.
    return [prompt = m_prompt](const QString &printer, bool refusedBefore) {
        std::optional<PrinterLogin> login;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { login = prompt(printer, refusedBefore); },
            Qt::BlockingQueuedConnection);
        return login;
    };
}

std::unique_ptr<PrintDevice> DefaultPrinter::CreateDefaultPrinterDevice()
{
    const PrintService::SharedDeadline deadline = NewDeadline();
    const PrintService::PasswordPrompt prompt = PromptOnThisThread();
    const std::optional<PrintService::FoundPrinter> found = RunAnswering(
        [deadline, prompt] { return PrintService::FindDefaultPrinter(deadline, prompt); },
        [deadline] { return deadline->HasExpired(); });
    m_problem.clear();
    m_declined = false;
    if (!found || !found->printer) {
        m_printerName.clear();
        m_problem = found ? found->problem : QString::fromLatin1(PrintService::kNoAnswer);
        m_declined = found && found->declined;
        return nullptr;
    }
    m_printerName = found->printer->name;
    const QString printer = found->printer->name;
    const auto submit = [this, printer, prompt](const QByteArray &pdf, const QString &jobName) {
        const PrintService::SharedDeadline taken = NewDeadline();
        const std::optional<PrintService::Submitted> sent = RunAnswering(
            [printer, jobName, pdf, taken, prompt] {
                return PrintService::SubmitDocument(printer, jobName, pdf, taken, prompt);
            },
            [taken] { return taken->HasExpired(); });
        m_problem = sent ? sent->problem : QString::fromLatin1(PrintService::kNoAnswer);
        m_declined = sent && sent->declined;
        return sent ? sent->job : 0;
    };
    return std::make_unique<PageDevice>(PageDevice::Format::Pdf, found->printer->paper, submit);
}
