// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pagedevice.h"

#include <QDeadlineTimer>
#include <QString>

#include <optional>

// The system's print service, through its client library. The library (and
// all it brings with it) is loaded when the program first prints, not at
// start-up. Every call blocks at most until its deadline and is meant for a
// worker thread: each opens a connection of its own.
namespace PrintService {

struct Printer {
    QString name;
    Paper paper;
};

// What the service answered: the default printer, or why there is none.
struct FoundPrinter {
    std::optional<Printer> printer;
    QString problem; // the service's reason, when there is no printer
};

// The default printer (a queue or a class) with its default paper and
// margins; nothing when there is none, the service does not answer in time
// or its library cannot be loaded. Paper the service does not state is the
// locale's; paper stated wider than tall is taken upright.
FoundPrinter FindDefaultPrinter(QDeadlineTimer deadline);

struct Submitted {
    int job = 0;     // 0 when the document was not accepted
    QString problem; // the service's reason, when it was not
};

// Sends a finished PDF to a printer as one job named `jobName`. A job
// created but not finished is cancelled, also when its number comes after
// the deadline. A printer that asks for a password is not given one.
Submitted SubmitDocument(const QString &printer, const QString &jobName, const QByteArray &pdf,
                         QDeadlineTimer deadline);

// The reason given when a printer asked for a password.
inline constexpr char kPasswordAsked[] = "The printer asks for a password that was not given.";

} // namespace PrintService
