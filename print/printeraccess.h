// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/printdevice.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct PrinterLogin {
    QString user;
    QString password;
};
// Asks the user for the password that a printer (or, with no name, the
// print service) asks for, saying whether the last one was refused;
// nothing when the user declines.
using PasswordPrompt = std::function<std::optional<PrinterLogin>(const QString &printer, bool refusedBefore)>;

// A device for the default printer, or why there is none.
struct PrinterDevice {
    std::unique_ptr<PrintDevice> device; // nullptr when there is no printer
    PrintProblem problem;
};

// Where a print run gets its printer: a device for the system's default
// printer as it is at that moment.
class PrinterAccess {
public:
    virtual PrinterDevice CreateDefaultPrinterDevice() = 0;
    // Where a password is asked for from now on; none is given without one.
    virtual void SetPasswordPrompt(PasswordPrompt) {}

protected:
    ~PrinterAccess() = default;
};
