// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printeraccess.h"
#include "print/printservice.h"

#include <QDeadlineTimer>
#include <QString>

// The system's default printer, looked up afresh for every print run.
// The print service is asked on a worker thread, and the window answers
// meanwhile; it gets ServiceMsecs() to find the printer and as long again
// to take the document, unless the whole run is bound to one deadline. The
// time a user spends answering a password prompt is not counted.
class DefaultPrinter final : public PrinterAccess {
public:
    static constexpr int kServiceSeconds = 20;

    // kServiceSeconds, unless VELVORN_PRINT_SERVICE_MSECS gives a shorter
    // time: the tests see a silent service end without waiting it out.
    static int ServiceMsecs();

    // One deadline for finding the printer and taking the document together;
    // answers it, for a run that may have to be interrupted.
    const PrintService::SharedDeadline &BindRunTo(QDeadlineTimer deadline);

    PrinterDevice CreateDefaultPrinterDevice() override;
    // `prompt` runs on the application's main thread, where the print run is.
    void SetPasswordPrompt(PasswordPrompt prompt) override { m_prompt = std::move(prompt); }

private:
    PrintService::SharedDeadline NewDeadline();
    PrintService::PasswordPrompt PromptOnThisThread() const;

    PasswordPrompt m_prompt;
    std::optional<PrintService::SharedDeadline> m_runDeadline;
};
