// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/cupsconnection.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

#include <ctime>

// The default printer (a queue or a class) as the print service describes
// it, found once and kept for the whole print run: its paper is read from
// it and the page is sent to it, on whichever connection the step has.
class PrintDestination {
public:
    // The default destination with its description; nullptr when there is
    // none (`noDefault`) or the service did not answer (the connection says
    // why).
    static std::shared_ptr<const PrintDestination> FindDefault(const CupsConnection &connection, bool &noDefault);
    ~PrintDestination();
    PrintDestination(const PrintDestination &) = delete;
    PrintDestination &operator=(const PrintDestination &) = delete;

    QString Name() const;
    // The printer's default paper, upright, with its margins; nothing for a
    // printer that states none (a raw queue, some classes).
    std::optional<QPageLayout> DefaultPaper(const CupsConnection &connection) const;
    // Makes a job named `title`: its number, or 0.
    int CreateJob(const CupsConnection &connection, const QByteArray &title) const;
    // Sends the whole PDF as the job's one document; false when it was not
    // taken.
    bool SendDocument(const CupsConnection &connection, int job, const QByteArray &title,
                      const QByteArray &pdf) const;
    // What became of a job asked to be cancelled.
    enum class Cancelled { Yes, AlreadyPrinted, No };
    Cancelled CancelJob(const CupsConnection &connection, int job) const;
    // The newest of the user's jobs on the printer that is named `title`,
    // made at `since` or later and not ended: the job of a request whose
    // answer never came. 0 when there is none.
    int FindUnendedJob(const CupsConnection &connection, const QByteArray &title, time_t since) const;

private:
    PrintDestination(const CupsLibrary &cups, cups_dest_t *dest, cups_dinfo_t *info);

    const CupsLibrary &m_cups;
    cups_dest_t *m_dest;
    cups_dinfo_t *m_info;
};
