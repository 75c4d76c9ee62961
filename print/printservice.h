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

// The default printer with its default paper, margins and resolution;
// nothing when there is none, the service does not answer in time or its
// library cannot be loaded.
std::optional<Printer> FindDefaultPrinter(QDeadlineTimer deadline);

// Sends a finished PDF to a printer as one job named `jobName`; answers the
// job's number, or 0 when it was not accepted by the deadline. A job created
// but not finished is cancelled, in the last two seconds before it.
int SubmitDocument(const QString &printer, const QString &jobName, const QByteArray &pdf, QDeadlineTimer deadline);

} // namespace PrintService
