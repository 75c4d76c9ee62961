#include "print/defaultprinter.h"

#include "print/qtprintdevice.h"

#include <QPrinterInfo>

std::unique_ptr<PrintDevice> DefaultPrinter::CreateDefaultPrinterDevice()
{
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (current.isNull()) {
        m_printerName.clear();
        return nullptr;
    }
    m_printerName = current.printerName();
    auto device = std::make_unique<QtPrintDevice>(m_printerName);
    if (device->GetDeviceCaps(PrintDevice::Cap::HorzRes) <= 0)
        return nullptr;
    return device;
}
