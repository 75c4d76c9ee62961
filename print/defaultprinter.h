#pragma once

#include "print/printeraccess.h"

#include <QString>

// The system's default printer, looked up afresh for every print run; the
// name of the last one found is kept, and replaced when the default changes.
class DefaultPrinter final : public PrinterAccess {
public:
    std::unique_ptr<PrintDevice> CreateDefaultPrinterDevice() override;

    const QString &LastPrinterName() const { return m_printerName; }

private:
    QString m_printerName;
};
