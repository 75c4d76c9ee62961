// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <QString>

#include <memory>

// Where a print run gets its printer: a device for the system's default
// printer as it is at that moment.
class PrinterAccess {
public:
    // nullptr when there is no default printer or no device can be made for it.
    virtual std::unique_ptr<PrintDevice> CreateDefaultPrinterDevice() = 0;
    // The print service's reason why the last printer could not be found or
    // the last document was not taken; empty when it gave none.
    virtual QString LastProblem() const { return {}; }

protected:
    ~PrinterAccess() = default;
};
