// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <memory>

// Where a print run gets its printer: a device for the system's default
// printer as it is at that moment.
class PrinterAccess {
public:
    // nullptr when there is no default printer or no device can be made for it.
    virtual std::unique_ptr<PrintDevice> CreateDefaultPrinterDevice() = 0;

protected:
    ~PrinterAccess() = default;
};
