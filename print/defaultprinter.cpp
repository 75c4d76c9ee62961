// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/defaultprinter.h"

#include "print/answering.h"
#include "print/pagedevice.h"
#include "print/printservice.h"

namespace {

const QString kNoAnswer = QStringLiteral("The print service did not answer in time.");

} // namespace

QDeadlineTimer DefaultPrinter::Deadline() const
{
    const QDeadlineTimer own(kServiceSeconds * 1000);
    return m_runDeadline.deadlineNSecs() < own.deadlineNSecs() ? m_runDeadline : own;
}

std::unique_ptr<PrintDevice> DefaultPrinter::CreateDefaultPrinterDevice()
{
    const QDeadlineTimer deadline = Deadline();
    const std::optional<PrintService::FoundPrinter> found =
        RunAnswering([deadline] { return PrintService::FindDefaultPrinter(deadline); }, deadline);
    m_problem.clear();
    if (!found || !found->printer) {
        m_printerName.clear();
        m_problem = found ? found->problem : kNoAnswer;
        return nullptr;
    }
    m_printerName = found->printer->name;
    const QString printer = found->printer->name;
    const auto submit = [this, printer](const QByteArray &pdf, const QString &jobName) {
        const QDeadlineTimer taken = Deadline();
        const std::optional<PrintService::Submitted> sent = RunAnswering(
            [printer, jobName, pdf, taken] { return PrintService::SubmitDocument(printer, jobName, pdf, taken); },
            taken);
        m_problem = !sent ? kNoAnswer : sent->problem;
        return sent ? sent->job : 0;
    };
    return std::make_unique<PageDevice>(PageDevice::Format::Pdf, found->printer->paper, submit);
}
