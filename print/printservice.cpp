// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printservice.h"

#include "print/cupsconnection.h"
#include "print/cupslibrary.h"
#include "print/printdestination.h"

#include <QPageSize>

#include <algorithm>
#include <ctime>

namespace PrintService {

bool Deadline::HasExpired() const
{
    if (m_interrupted)
        return true;
    const std::lock_guard lock(m_mutex);
    return !m_heldSince.isValid() && m_deadline.hasExpired();
}

qint64 Deadline::RemainingTime() const
{
    if (m_interrupted)
        return 0;
    const std::lock_guard lock(m_mutex);
    if (m_heldSince.isValid())
        return m_deadline.remainingTime() + m_heldSince.elapsed();
    return m_deadline.remainingTime();
}

bool Deadline::Hold()
{
    const std::lock_guard lock(m_mutex);
    if (m_interrupted || m_deadline.hasExpired())
        return false;
    m_heldSince.start();
    return true;
}

void Deadline::Release()
{
    const std::lock_guard lock(m_mutex);
    if (!m_heldSince.isValid())
        return;
    m_deadline += m_heldSince.elapsed();
    m_heldSince.invalidate();
}

FoundPrinter FindDefaultPrinter(const SharedDeadline &deadline, const PasswordPrompt &prompt)
{
    const CupsLibrary &cups = CupsLibrary::Get();
    if (!cups.loaded)
        return {std::nullopt, OwnReason(kNoLibrary)};
    const CupsConnection connection(cups, deadline, prompt, QString());
    if (!connection.Http())
        return {std::nullopt, connection.Problem()};
    bool noDefault = false;
    const std::shared_ptr<const PrintDestination> destination = PrintDestination::FindDefault(connection, noDefault);
    if (!destination || connection.TimedOut()) {
        const bool saidWhy = !noDefault || connection.TimedOut() || connection.PasswordAsked();
        return {std::nullopt, saidWhy ? connection.Problem() : OwnReason(kNoDefaultPrinter),
                connection.Declined()};
    }
    const std::optional<QPageLayout> stated = destination->DefaultPaper(connection);
    if (connection.TimedOut())
        return {std::nullopt, connection.Problem()};
    Printer printer;
    printer.name = destination->Name();
    printer.paper.layout = stated ? *stated : QPageLayout(QPageSize(LocalePaper()), QPageLayout::Portrait, QMarginsF());
    // The page is laid out in 1200ths of an inch whatever the printer's own
    // resolution: it goes to the printer as a PDF, whose shapes keep any.
    printer.paper.resolution = 1200;
    printer.destination = destination;
    return {printer, {}};
}

Submitted SubmitDocument(const Printer &printer, const QString &jobName, const QByteArray &pdf,
                         const SharedDeadline &deadline, const PasswordPrompt &prompt)
{
    const CupsLibrary &cups = CupsLibrary::Get();
    if (!cups.loaded || !printer.destination)
        return {0, OwnReason(kNoLibrary)};
    const PrintDestination &destination = *printer.destination;
    // A run interrupted before its page left makes no job at all.
    if (deadline->Interrupted())
        return {0, {}};
    const QByteArray title = jobName.toUtf8();
    int job = 0;
    QString problem;
    bool declined = false;
    // The service's clock may be a little off the program's.
    const time_t asked = std::time(nullptr) - 5;
    bool answerLost = false;
    {
        // The last two seconds are kept for cancelling.
        const CupsConnection connection(cups, deadline, prompt, printer.name, 2000);
        if (!connection.Http())
            return {0, connection.Problem()};
        job = destination.CreateJob(connection, title);
        // Asked in time but not answered: the job may have been made.
        answerLost = job == 0 && connection.TimedOut();
        if (job > 0 && !connection.TimedOut() && destination.SendDocument(connection, job, title, pdf)
            && !connection.TimedOut())
            return {job, {}};
        problem = connection.Problem();
        declined = connection.Declined();
    }
    if (job > 0 || answerLost) {
        // A job that was created but not finished must not print later,
        // also when its number came after the deadline or not at all.
        const auto cancelling =
            std::make_shared<Deadline>(QDeadlineTimer(std::max<qint64>(2000, deadline->RemainingTime())));
        const CupsConnection cancel(cups, cancelling, {}, printer.name);
        if (cancel.Http() && job == 0)
            job = destination.FindUnendedJob(cancel, title, asked);
        if (cancel.Http() && job > 0
            && destination.CancelJob(cancel, job) == PrintDestination::Cancelled::AlreadyPrinted)
            return {job, {}};
    }
    return {0, problem, declined};
}

} // namespace PrintService
