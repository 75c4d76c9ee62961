// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/defaultprinter.h"

#include "print/answering.h"
#include "print/pagedevice.h"

#include <QCoreApplication>

#include <algorithm>

// Finds the default printer and returns a page device that submits its finished PDF there. Finding
// and submitting both go through RunAnswering under a deadline: the one set by BindRunTo if there
// is one, otherwise a fresh one for each step. Password prompts raised during either step are
// passed to the application's thread.
int DefaultPrinter::ServiceMsecs()
{
    bool read = false;
    const int given = qEnvironmentVariableIntValue("VELVORN_PRINT_SERVICE_MSECS", &read);
    return read && given > 0 ? std::min(given, kServiceSeconds * 1000) : kServiceSeconds * 1000;
}

const PrintService::SharedDeadline &DefaultPrinter::BindRunTo(QDeadlineTimer deadline)
{
    // The reference leads into the member, so the next BindRunTo changes what it shows.
    return *(m_runDeadline = std::make_shared<PrintService::Deadline>(deadline));
}

PrintService::SharedDeadline DefaultPrinter::NewDeadline()
{
    if (m_runDeadline)
        return *m_runDeadline;
    return std::make_shared<PrintService::Deadline>(QDeadlineTimer(ServiceMsecs()));
}

PrintService::PasswordPrompt DefaultPrinter::PromptOnThisThread() const
{
    // An empty prompt stays empty; wrapped, it would look callable to the connection.
    if (!m_prompt)
        return {};
    // The window's thread waits for the service meanwhile, its events going
    // on, and runs the prompt among them.
    return [prompt = m_prompt](const QString &printer, bool refusedBefore) {
        std::optional<PrinterLogin> login;
        // Blocking makes the captures by reference valid until the prompt has answered. Called on
        // the application's own thread, it would deadlock.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { login = prompt(printer, refusedBefore); },
            Qt::BlockingQueuedConnection);
        return login;
    };
}

PrinterDevice DefaultPrinter::CreateDefaultPrinterDevice()
{
    const PrintService::SharedDeadline deadline = NewDeadline();
    const PrintService::PasswordPrompt prompt = PromptOnThisThread();
    const std::optional<PrintService::FoundPrinter> found = RunAnswering(
        [deadline, prompt] { return PrintService::FindDefaultPrinter(deadline, prompt); }, *deadline);
    if (!found || !found->printer) {
        if (!found)
            return {nullptr, {PrintService::OwnReason(PrintService::kNoAnswer)}};
        return {nullptr, {found->problem, found->declined}};
    }
    const PrintService::Printer printer = *found->printer;
    // The device keeps `this` through the callback, so this object must outlive it.
    const auto submit = [this, printer, prompt](const QByteArray &pdf, const QString &jobName) {
        // Taken at delivery: without a bound run, time spent drawing does not shorten it.
        const PrintService::SharedDeadline taken = NewDeadline();
        const std::optional<PrintService::Submitted> sent = RunAnswering(
            [printer, jobName, pdf, taken, prompt] {
                return PrintService::SubmitDocument(printer, jobName, pdf, taken, prompt);
            },
            *taken);
        if (!sent)
            return PageDevice::Delivered(0, {PrintService::OwnReason(PrintService::kNoAnswer)});
        return PageDevice::Delivered(sent->job, {sent->problem, sent->declined});
    };
    return {std::make_unique<PageDevice>(PageDevice::Format::Pdf, printer.paper, submit), {}};
}
