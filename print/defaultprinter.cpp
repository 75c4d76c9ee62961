// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/defaultprinter.h"

#include "print/answering.h"
#include "print/pagedevice.h"
#include "print/printservice.h"

std::unique_ptr<PrintDevice> DefaultPrinter::CreateDefaultPrinterDevice()
{
    const std::optional<PrintService::Printer> found = RunAnswering(
        [] { return PrintService::FindDefaultPrinter(QDeadlineTimer(kServiceSeconds * 1000)); });
    if (!found) {
        m_printerName.clear();
        return nullptr;
    }
    m_printerName = found->name;
    const QString printer = found->name;
    const auto submit = [printer](const QByteArray &pdf, const QString &jobName) {
        return RunAnswering([&] {
            return PrintService::SubmitDocument(printer, jobName, pdf, QDeadlineTimer(kServiceSeconds * 1000));
        });
    };
    return std::make_unique<PageDevice>(PageDevice::Format::Pdf, found->paper, submit);
}
