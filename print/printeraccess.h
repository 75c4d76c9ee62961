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

// Where a print run gets its printer: a device for the system's default
// printer as it is at that moment.
class PrinterAccess {
public:
    // nullptr when there is no default printer or no device can be made for it.
    virtual std::unique_ptr<PrintDevice> CreateDefaultPrinterDevice() = 0;
    // The print service's reason why the last printer could not be found or
    // the last document was not taken; empty when it gave none.
    virtual QString LastProblem() const { return {}; }
    // Whether the last run ended because the user declined to give a password.
    virtual bool UserDeclined() const { return false; }
    // Where a password is asked for from now on; none is given without one.
    virtual void SetPasswordPrompt(PasswordPrompt) {}

protected:
    ~PrinterAccess() = default;
};
