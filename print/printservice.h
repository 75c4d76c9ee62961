// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pagedevice.h"
#include "print/printeraccess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class PrintDestination;

// The system's print service, through its client library. The library (and
// all it brings with it) is loaded when the program first prints, not at
// start-up. Every call blocks at most until its deadline and is meant for a
// worker thread: each opens a connection of its own.
namespace PrintService {

// A deadline for the print service's calls that stands still while the
// user is asked for a password, shared by the thread that waits for the
// service and the one that calls it.
class Deadline {
public:
    explicit Deadline(QDeadlineTimer deadline) : m_deadline(deadline) {}

    bool HasExpired() const;
    qint64 RemainingTime() const; // in milliseconds; while held, as at the hold
    // Stops the clock; false, and nothing held, when the deadline has passed.
    bool Hold();
    // Starts it again, the deadline moved on by the time held.
    void Release();
    // Ends the time at once, for a run that is interrupted: a call waiting
    // for the service gives up, and a job it made is cancelled. Safe in a
    // signal handler.
    void Interrupt() { m_interrupted = true; }
    bool Interrupted() const { return m_interrupted; }

private:
    std::atomic<bool> m_interrupted{false};
    mutable std::mutex m_mutex;
    QDeadlineTimer m_deadline;
    QElapsedTimer m_heldSince;
};
using SharedDeadline = std::shared_ptr<Deadline>;

// Called on the thread that calls the service, with the deadline held.
using PasswordPrompt = ::PasswordPrompt;

struct Printer {
    QString name;
    Paper paper;
    // As the service described it when it was found; the page goes there.
    std::shared_ptr<const PrintDestination> destination;
};

// What the service answered: the default printer, or why there is none.
struct FoundPrinter {
    std::optional<Printer> printer;
    QString problem;       // the service's reason, when there is no printer
    bool declined = false; // the user declined to give a password
};

// The default printer (a queue or a class) with its default paper and
// margins; nothing when there is none, the service does not answer in time
// or its library cannot be loaded. Paper the service does not state is the
// locale's; paper stated wider than tall is taken upright.
FoundPrinter FindDefaultPrinter(const SharedDeadline &deadline, const PasswordPrompt &prompt = {});

struct Submitted {
    int job = 0;            // 0 when the document was not accepted
    QString problem;        // the service's reason, when it was not
    bool declined = false;  // the user declined to give a password
};

// Sends a finished PDF to the printer found as one job named `jobName`. A
// job created but not finished is cancelled, also when its number comes
// after the deadline or never comes (the job is then found by its name). A
// job that could not be cancelled because it had already printed counts
// as accepted. A printer that asks for a password gets it from
// `prompt`, three times at most; without a prompt it gets none.
Submitted SubmitDocument(const Printer &printer, const QString &jobName, const QByteArray &pdf,
                         const SharedDeadline &deadline, const PasswordPrompt &prompt = {});

// The reasons the program gives in its own words, shown through OwnReason.
// The reason given when the service stayed silent until the deadline.
inline constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP("Printing", "The print service did not answer in time.");
// The reasons given when a printer asked for a password.
inline constexpr char kPasswordAsked[] =
    QT_TRANSLATE_NOOP("Printing", "The printer asks for a password that was not given.");
inline constexpr char kPasswordRefused[] = QT_TRANSLATE_NOOP("Printing", "The printer refused the password.");
inline constexpr char kNotReached[] = QT_TRANSLATE_NOOP("Printing", "The print service cannot be reached.");
inline constexpr char kNoReason[] = QT_TRANSLATE_NOOP("Printing", "The print service gave no reason.");
inline constexpr char kNoLibrary[] = QT_TRANSLATE_NOOP("Printing", "The print service's library cannot be loaded.");
inline constexpr char kNoDefaultPrinter[] = QT_TRANSLATE_NOOP("Printing", "There is no default printer.");

// One of the reasons above in the user's language.
inline QString OwnReason(const char *reason)
{
    return QCoreApplication::translate("Printing", reason);
}

} // namespace PrintService
