// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printeraccess.h"

#include <QString>

// The system's default printer, looked up afresh for every print run; the
// name of the last one found is kept, and replaced when the default changes.
// The print service is asked on a worker thread, and the window answers
// meanwhile; it gets kServiceSeconds to find the printer and as long again
// to take the page.
class DefaultPrinter final : public PrinterAccess {
public:
    static constexpr int kServiceSeconds = 20;

    std::unique_ptr<PrintDevice> CreateDefaultPrinterDevice() override;

    const QString &LastPrinterName() const { return m_printerName; }

private:
    QString m_printerName;
};
