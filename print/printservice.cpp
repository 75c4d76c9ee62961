// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printservice.h"

#include <QLibrary>
#include <QPageSize>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The client library's entry points, resolved once.
struct CupsLibrary {
#define VELVORN_CUPS_CALLS(X)                                                                                  \
    X(cupsServer) X(ippPort) X(cupsEncryption) X(cupsUser) X(httpConnect2) X(httpSetTimeout) X(httpClose)      \
    X(httpAssembleURIf) X(cupsGetNamedDest) X(cupsFreeDests) X(cupsCopyDestInfo) X(cupsFreeDestInfo)           \
    X(cupsFindDestDefault) X(cupsGetDestMediaByName) X(cupsGetDestMediaDefault) X(ippNewRequest)                \
    X(ippAddString) X(ippFindAttribute) X(ippGetString) X(ippGetInteger) X(ippDelete) X(cupsDoRequest)          \
    X(cupsLastError) X(cupsStartDocument) X(cupsWriteRequestData) X(cupsFinishDocument) X(cupsCancelJob2)
#define VELVORN_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    VELVORN_CUPS_CALLS(VELVORN_CUPS_MEMBER)
#undef VELVORN_CUPS_MEMBER
    bool loaded = false;

    static const CupsLibrary &Get()
    {
        static const CupsLibrary library = Load();
        return library;
    }

private:
    static CupsLibrary Load()
    {
        CupsLibrary cups;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return cups;
        bool all = true;
#define VELVORN_CUPS_RESOLVE(name)                                                                             \
    cups.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                  \
    all = all && cups.name;
        VELVORN_CUPS_CALLS(VELVORN_CUPS_RESOLVE)
#undef VELVORN_CUPS_RESOLVE
        // The library stays loaded for the rest of the run.
        cups.loaded = all;
        return cups;
    }
#undef VELVORN_CUPS_CALLS
};

// A connection to the print service that gives up at its deadline: every
// quarter second that a call waits for an answer, the deadline is checked.
class Connection {
public:
    Connection(const CupsLibrary &cups, QDeadlineTimer deadline) : m_cups(cups), m_deadline(deadline)
    {
        const int msec = int(std::clamp<qint64>(deadline.remainingTime(), 1, 60000));
        m_http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                   msec, nullptr);
        if (m_http)
            cups.httpSetTimeout(m_http, 0.25, &Connection::KeepWaiting, this);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection()
    {
        if (m_http)
            m_cups.httpClose(m_http);
    }

    http_t *Http() const { return m_http; }
    bool TimedOut() const { return m_deadline.hasExpired(); }

private:
    static int KeepWaiting(http_t *, void *connection)
    {
        return static_cast<Connection *>(connection)->m_deadline.hasExpired() ? 0 : 1;
    }

    const CupsLibrary &m_cups;
    QDeadlineTimer m_deadline;
    http_t *m_http = nullptr;
};

struct DestsDeleter {
    const CupsLibrary *cups;
    void operator()(cups_dest_t *dest) const { cups->cupsFreeDests(1, dest); }
};
struct DestInfoDeleter {
    const CupsLibrary *cups;
    void operator()(cups_dinfo_t *info) const { cups->cupsFreeDestInfo(info); }
};

// The printer's default paper with its margins. The library's own default
// lookup falls back to Letter when the printer states its paper only as
// "media-default", so that is asked for first.
bool DefaultMedia(const CupsLibrary &cups, http_t *http, cups_dest_t *dest, cups_dinfo_t *info, cups_size_t &media)
{
    if (ipp_attribute_t *stated = cups.cupsFindDestDefault(http, dest, info, "media")) {
        if (const char *name = cups.ippGetString(stated, 0, nullptr);
            name && cups.cupsGetDestMediaByName(http, dest, info, name, 0, &media))
            return true;
    }
    return cups.cupsGetDestMediaDefault(http, dest, info, 0, &media) != 0;
}

// Asks the printer for a new job on this connection. The library's own
// call looks the printer up again on a connection of its own, without the
// deadline, so the request is made here.
int CreateJob(const CupsLibrary &cups, http_t *http, const char *printer, const char *jobName)
{
    char uri[1024];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(),
                          "/printers/%s", printer);
    ipp_t *request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName);
    // The request is freed by the library.
    ipp_t *response = cups.cupsDoRequest(http, request, "/");
    int job = 0;
    if (response && cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        if (ipp_attribute_t *id = cups.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            job = cups.ippGetInteger(id, 0);
    }
    if (response)
        cups.ippDelete(response);
    return job;
}

} // namespace

namespace PrintService {

std::optional<Printer> FindDefaultPrinter(QDeadlineTimer deadline)
{
    const CupsLibrary &cups = CupsLibrary::Get();
    if (!cups.loaded)
        return std::nullopt;
    const Connection connection(cups, deadline);
    if (!connection.Http())
        return std::nullopt;
    const std::unique_ptr<cups_dest_t, DestsDeleter> dest(cups.cupsGetNamedDest(connection.Http(), nullptr, nullptr),
                                                          DestsDeleter{&cups});
    if (!dest || connection.TimedOut())
        return std::nullopt;
    const std::unique_ptr<cups_dinfo_t, DestInfoDeleter> info(cups.cupsCopyDestInfo(connection.Http(), dest.get()),
                                                              DestInfoDeleter{&cups});
    if (!info || connection.TimedOut())
        return std::nullopt;
    cups_size_t media{};
    if (!DefaultMedia(cups, connection.Http(), dest.get(), info.get(), media) || media.width <= 0
        || media.length <= 0 || connection.TimedOut())
        return std::nullopt;

    // The service measures in hundredths of a millimetre; its margins are
    // most often whole points, which they are taken to here, to a hundredth.
    const QPageSize size(QSizeF(media.width / 100.0, media.length / 100.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const auto points = [](int hundredthsOfMillimetre) {
        return std::round(hundredthsOfMillimetre * 72.0 / 25.4) / 100.0;
    };
    const QMarginsF margins(points(media.left), points(media.top), points(media.right), points(media.bottom));
    Printer printer;
    printer.name = QString::fromUtf8(dest->name);
    printer.paper.layout = QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point);
    // The page is laid out in 1200ths of an inch whatever the printer's own
    // resolution: it goes to the printer as a PDF, whose shapes keep any.
    printer.paper.resolution = 1200;
    if (connection.TimedOut())
        return std::nullopt;
    return printer;
}

int SubmitDocument(const QString &printer, const QString &jobName, const QByteArray &pdf, QDeadlineTimer deadline)
{
    const CupsLibrary &cups = CupsLibrary::Get();
    if (!cups.loaded)
        return 0;
    const QByteArray name = printer.toUtf8();
    const QByteArray title = jobName.toUtf8();
    int job = 0;
    bool finished = false;
    {
        // The last two seconds are kept for cancelling.
        const Connection connection(cups, QDeadlineTimer(std::max<qint64>(0, deadline.remainingTime() - 2000)));
        if (!connection.Http())
            return 0;
        job = CreateJob(cups, connection.Http(), name.constData(), title.constData());
        if (job > 0 && !connection.TimedOut()
            && cups.cupsStartDocument(connection.Http(), name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
                   == HTTP_STATUS_CONTINUE
            && cups.cupsWriteRequestData(connection.Http(), pdf.constData(), size_t(pdf.size()))
                   == HTTP_STATUS_CONTINUE) {
            finished = cups.cupsFinishDocument(connection.Http(), name.constData()) <= IPP_STATUS_OK_CONFLICTING
                       && !connection.TimedOut();
        }
    }
    if (finished)
        return job;
    if (job > 0) {
        // A job that was created but not finished must not print later.
        const Connection cancel(cups, deadline);
        if (cancel.Http())
            cups.cupsCancelJob2(cancel.Http(), name.constData(), job, 0);
    }
    return 0;
}

} // namespace PrintService
