// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printservice.h"

#include <QLibrary>
#include <QRegularExpression>
#include <QPageSize>

#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The client library's entry points, resolved once.
struct CupsLibrary {
#define VELVORN_CUPS_CALLS(X)                                                                                  \
    X(cupsServer) X(ippPort) X(cupsEncryption) X(cupsUser) X(httpConnect2) X(httpSetTimeout) X(httpClose)      \
    X(httpAssembleURIf) X(cupsGetNamedDest) X(cupsFreeDests) X(cupsCopyDestInfo) X(cupsFreeDestInfo)           \
    X(cupsFindDestDefault) X(cupsGetDestMediaByName) X(cupsGetDestMediaDefault) X(ippNewRequest)                \
    X(ippAddString) X(ippFindAttribute) X(ippGetString) X(ippGetInteger) X(ippDelete) X(cupsDoRequest)          \
    X(cupsLastError) X(cupsStartDocument) X(cupsWriteRequestData) X(cupsFinishDocument) X(cupsCancelJob2)     \
    X(cupsLastErrorString) X(cupsSetPasswordCB2) X(ippGetCollection) X(pwgMediaForPWG) X(cupsGetFd) X(cupsFindDestReady) X(cupsSetUser)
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

// A connection to the print service that gives up at its deadline, less
// `keptMsecs` kept for a later step: every quarter second that a call waits
// for an answer, the deadline is checked. A printer that asks for a password
// gets it from the prompt, three times at most.
class Connection {
public:
    Connection(const CupsLibrary &cups, PrintService::SharedDeadline deadline, PrintService::PasswordPrompt prompt,
               QString printer, qint64 keptMsecs = 0)
        : m_cups(cups), m_deadline(std::move(deadline)), m_prompt(std::move(prompt)), m_printer(std::move(printer)),
          m_keptMsecs(keptMsecs)
    {
        // The library's settings are the calling thread's own; without this
        // it would ask for a password on the terminal, with no deadline.
        cups.cupsSetPasswordCB2(&Connection::AskPassword, this);
        const int msec = int(std::clamp<qint64>(m_deadline->RemainingTime() - m_keptMsecs, 1, 60000));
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
        m_cups.cupsSetPasswordCB2(nullptr, nullptr);
        // The password is not left in memory once the call is over.
        m_password.fill('\0');
    }

    http_t *Http() const { return m_http; }
    bool TimedOut() const { return m_deadline->RemainingTime() <= m_keptMsecs; }
    bool PasswordAsked() const { return m_passwordsAsked > 0; }
    bool Declined() const { return m_declined; }

    // Why the last call on this connection failed, in the service's words.
    QString Problem() const
    {
        if (m_passwordsAsked > 0 && m_passwordsGiven == 0)
            return QString::fromLatin1(PrintService::kPasswordAsked);
        // Asked once more after the last password given: that one was refused.
        const ipp_status_t status = m_cups.cupsLastError();
        if (m_passwordsGiven > 0
            && (m_passwordsAsked > m_passwordsGiven || status == IPP_STATUS_ERROR_NOT_AUTHORIZED
                || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED))
            return QString::fromLatin1(PrintService::kPasswordRefused);
        if (TimedOut())
            return QString::fromLatin1(PrintService::kNoAnswer);
        if (!m_http)
            return QStringLiteral("The print service cannot be reached.");
        const char *reason = m_cups.cupsLastErrorString();
        return reason && *reason ? QString::fromUtf8(reason) : QStringLiteral("The print service gave no reason.");
    }

private:
    static constexpr int kPasswordTries = 3;

    static const char *AskPassword(const char *, http_t *, const char *, const char *, void *data)
    {
        auto &connection = *static_cast<Connection *>(data);
        const bool refusedBefore = connection.m_passwordsGiven > 0;
        ++connection.m_passwordsAsked;
        if (!connection.m_prompt || connection.m_declined || connection.m_passwordsGiven >= kPasswordTries)
            return nullptr;
        // The time the user takes to answer does not count against the run.
        if (!connection.m_deadline->Hold())
            return nullptr;
        const std::optional<PrinterLogin> login = connection.m_prompt(connection.m_printer, refusedBefore);
        connection.m_deadline->Release();
        if (!login) {
            connection.m_declined = true;
            return nullptr;
        }
        ++connection.m_passwordsGiven;
        connection.m_user = login->user.toUtf8();
        connection.m_cups.cupsSetUser(connection.m_user.constData());
        connection.m_password = login->password.toUtf8();
        return connection.m_password.constData();
    }

    static int KeepWaiting(http_t *, void *connection)
    {
        return static_cast<Connection *>(connection)->TimedOut() ? 0 : 1;
    }

    const CupsLibrary &m_cups;
    PrintService::SharedDeadline m_deadline;
    PrintService::PasswordPrompt m_prompt;
    QString m_printer;
    qint64 m_keptMsecs = 0;
    http_t *m_http = nullptr;
    int m_passwordsAsked = 0;
    int m_passwordsGiven = 0;
    bool m_declined = false;
    QByteArray m_user;
    QByteArray m_password;
};

struct DestsDeleter {
    const CupsLibrary *cups;
    void operator()(cups_dest_t *dest) const { cups->cupsFreeDests(1, dest); }
};
struct DestInfoDeleter {
    const CupsLibrary *cups;
    void operator()(cups_dinfo_t *info) const { cups->cupsFreeDestInfo(info); }
};

// A paper size with its margins, in hundredths of a millimetre.
struct Media {
    int width = 0;
    int length = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool hasMargins = false;
};

int Member(const CupsLibrary &cups, ipp_t *collection, const char *name, int otherwise = -1)
{
    ipp_attribute_t *member = cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return member ? cups.ippGetInteger(member, 0) : otherwise;
}

// The paper of "media-col-default": its "media-size" and, where stated, its
// margins.
bool MediaFromCollection(const CupsLibrary &cups, ipp_attribute_t *stated, Media &media)
{
    ipp_t *collection = stated ? cups.ippGetCollection(stated, 0) : nullptr;
    ipp_attribute_t *sizeMember = collection ? cups.ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION)
                                             : nullptr;
    ipp_t *size = sizeMember ? cups.ippGetCollection(sizeMember, 0) : nullptr;
    if (!size)
        return false;
    media.width = Member(cups, size, "x-dimension");
    media.length = Member(cups, size, "y-dimension");
    media.left = Member(cups, collection, "media-left-margin");
    media.top = Member(cups, collection, "media-top-margin");
    media.right = Member(cups, collection, "media-right-margin");
    media.bottom = Member(cups, collection, "media-bottom-margin");
    media.hasMargins = media.left >= 0 && media.top >= 0 && media.right >= 0 && media.bottom >= 0;
    return media.width > 0 && media.length > 0;
}

// The paper of a "media-default" name, read as the name says: a PWG name,
// self-describing sizes ("custom_148.52x209.9mm_...") included.
bool MediaFromName(const CupsLibrary &cups, ipp_attribute_t *stated, Media &media)
{
    const char *name = stated ? cups.ippGetString(stated, 0, nullptr) : nullptr;
    const pwg_media_t *size = name ? cups.pwgMediaForPWG(name) : nullptr;
    if (!size || size->width <= 0 || size->length <= 0)
        return false;
    media.width = size->width;
    media.length = size->length;
    return true;
}

// The printer's PPD as the scheduler serves it, read into memory; empty for
// a printer without one.
QByteArray FetchPpd(const CupsLibrary &cups, http_t *http, const char *printer)
{
    const int fd = ::memfd_create("velvorn-ppd", MFD_CLOEXEC);
    if (fd < 0)
        return {};
    const QByteArray resource = QByteArray("/printers/") + printer + ".ppd";
    QByteArray ppd;
    if (cups.cupsGetFd(http, resource.constData(), fd) == HTTP_STATUS_OK && ::lseek(fd, 0, SEEK_SET) == 0) {
        char chunk[8192];
        ssize_t got = 0;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0 && ppd.size() < (1 << 22))
            ppd.append(chunk, got);
    }
    ::close(fd);
    return ppd;
}

// The value of a PPD line "*Keyword Option/Text: value", quotes removed.
QByteArray PpdValue(const QByteArray &ppd, const QByteArray &keyword, const QByteArray &option = {})
{
    const QByteArray key = '*' + keyword + (option.isEmpty() ? QByteArray() : ' ' + option);
    for (const QByteArray &line : ppd.split('\n')) {
        if (!line.startsWith(key))
            continue;
        // "*PaperDimension A4/..." is A4's, "*PaperDimension A4Small/..." is not.
        const QByteArray rest = line.mid(key.size());
        if (!rest.startsWith(':') && !rest.startsWith('/'))
            continue;
        const qsizetype colon = rest.indexOf(':');
        return colon < 0 ? QByteArray() : rest.mid(colon + 1).trimmed().replace('"', "");
    }
    return {};
}

// A length in points from a PPD custom size's number and unit.
double PpdPoints(double value, const QByteArray &unit)
{
    if (unit == "in")
        return value * 72.0;
    if (unit == "mm")
        return value * 72.0 / 25.4;
    if (unit == "cm")
        return value * 72.0 / 2.54;
    if (unit == "m")
        return value * 72.0 / 0.0254;
    if (unit == "ft")
        return value * 72.0 * 12.0;
    return value;
}

// The PPD's default page size: a named size with its imageable area, or a
// custom one ("Custom.148x210mm") inside the hardware margins.
bool MediaFromPpd(const QByteArray &ppd, Media &media)
{
    const QByteArray name = PpdValue(ppd, "DefaultPageSize");
    const auto hundredths = [](double points) { return int(std::lround(points * 2540.0 / 72.0)); };
    static const QRegularExpression custom(QStringLiteral("^Custom\\.([0-9.]+)x([0-9.]+)([a-z]*)$"));
    if (const QRegularExpressionMatch size = custom.match(QString::fromLatin1(name)); size.hasMatch()) {
        const QByteArray unit = size.captured(3).toLatin1();
        media.width = hundredths(PpdPoints(size.captured(1).toDouble(), unit));
        media.length = hundredths(PpdPoints(size.captured(2).toDouble(), unit));
        const QList<QByteArray> margins = PpdValue(ppd, "HWMargins").simplified().split(' ');
        if (margins.size() == 4) {
            media.left = hundredths(margins[0].toDouble());
            media.bottom = hundredths(margins[1].toDouble());
            media.right = hundredths(margins[2].toDouble());
            media.top = hundredths(margins[3].toDouble());
            media.hasMargins = true;
        }
        return media.width > 0 && media.length > 0;
    }
    const QList<QByteArray> dimension = PpdValue(ppd, "PaperDimension", name).simplified().split(' ');
    if (name.isEmpty() || dimension.size() != 2)
        return false;
    const double width = dimension[0].toDouble();
    const double length = dimension[1].toDouble();
    media.width = hundredths(width);
    media.length = hundredths(length);
    const QList<QByteArray> area = PpdValue(ppd, "ImageableArea", name).simplified().split(' ');
    if (area.size() == 4) {
        media.left = hundredths(area[0].toDouble());
        media.bottom = hundredths(area[1].toDouble());
        media.right = hundredths(width - area[2].toDouble());
        media.top = hundredths(length - area[3].toDouble());
        media.hasMargins = true;
    }
    return media.width > 0 && media.length > 0;
}

// The printer's default paper: "media-col-default" first, then the
// "media-default" name, then the PPD's default size, and for a printer
// that states no default (a driverless one may not) the first paper it has
// loaded. Margins not stated with it are taken from the printer's own list
// for paper of that size. False when the printer states no paper (a raw
// queue, some classes).
bool DefaultMedia(const CupsLibrary &cups, http_t *http, cups_dest_t *dest, cups_dinfo_t *info, Media &media)
{
    if (!MediaFromCollection(cups, cups.cupsFindDestDefault(http, dest, info, "media-col"), media)
        && !MediaFromName(cups, cups.cupsFindDestDefault(http, dest, info, "media"), media)
        && !MediaFromPpd(FetchPpd(cups, http, dest->name), media)
        && !MediaFromCollection(cups, cups.cupsFindDestReady(http, dest, info, "media-col"), media))
        return false;
    if (!media.hasMargins) {
        ipp_attribute_t *stated = cups.cupsFindDestDefault(http, dest, info, "media");
        const char *name = stated ? cups.ippGetString(stated, 0, nullptr) : nullptr;
        cups_size_t listed{};
        // The library maps names it does not know to other sizes; only a
        // size that matches is used for its margins.
        if (name && cups.cupsGetDestMediaByName(http, dest, info, name, 0, &listed)
            && std::abs(listed.width - media.width) <= 1 && std::abs(listed.length - media.length) <= 1) {
            media.left = listed.left;
            media.top = listed.top;
            media.right = listed.right;
            media.bottom = listed.bottom;
        } else {
            media.left = media.top = media.right = media.bottom = 0;
        }
        media.hasMargins = true;
    }
    return true;
}

// The page of that paper, upright: paper stated wider than tall is the
// same sheet turned, so the page is never one the printer must turn and
// crop.
QPageLayout UprightLayout(const Media &media)
{
    const bool wide = media.width > media.length;
    const int width = wide ? media.length : media.width;
    const int length = wide ? media.width : media.length;
    const QPageSize size(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    // The service measures in hundredths of a millimetre; its margins are
    // most often whole points, which they are taken to here, to a hundredth.
    const auto points = [](int hundredthsOfMillimetre) {
        return std::round(hundredthsOfMillimetre * 72.0 / 25.4) / 100.0;
    };
    // Turned a quarter to upright, the top edge becomes the left.
    const QMarginsF margins = wide ? QMarginsF(points(media.top), points(media.right), points(media.bottom),
                                               points(media.left))
                                   : QMarginsF(points(media.left), points(media.top), points(media.right),
                                               points(media.bottom));
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point);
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

bool Deadline::HasExpired() const
{
    const std::lock_guard lock(m_mutex);
    return !m_heldSince.isValid() && m_deadline.hasExpired();
}

qint64 Deadline::RemainingTime() const
{
    const std::lock_guard lock(m_mutex);
    if (m_heldSince.isValid())
        return m_deadline.remainingTime() + m_heldSince.elapsed();
    return m_deadline.remainingTime();
}

bool Deadline::Hold()
{
    const std::lock_guard lock(m_mutex);
    if (m_deadline.hasExpired())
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
        return {std::nullopt, QStringLiteral("The print service's library cannot be loaded.")};
    const Connection connection(cups, deadline, prompt, QString());
    if (!connection.Http())
        return {std::nullopt, connection.Problem()};
    const std::unique_ptr<cups_dest_t, DestsDeleter> dest(cups.cupsGetNamedDest(connection.Http(), nullptr, nullptr),
                                                          DestsDeleter{&cups});
    if (!dest || connection.TimedOut())
        return {std::nullopt,
                connection.TimedOut() || connection.PasswordAsked() ? connection.Problem()
                                                                    : QStringLiteral("There is no default printer."),
                connection.Declined()};
    const std::unique_ptr<cups_dinfo_t, DestInfoDeleter> info(cups.cupsCopyDestInfo(connection.Http(), dest.get()),
                                                              DestInfoDeleter{&cups});
    if (!info || connection.TimedOut())
        return {std::nullopt, connection.Problem(), connection.Declined()};
    Media media;
    const bool stated = DefaultMedia(cups, connection.Http(), dest.get(), info.get(), media);
    if (connection.TimedOut())
        return {std::nullopt, connection.Problem()};
    Printer printer;
    printer.name = QString::fromUtf8(dest->name);
    printer.paper.layout = stated ? UprightLayout(media)
                                  : QPageLayout(QPageSize(LocalePaper()), QPageLayout::Portrait, QMarginsF());
    // The page is laid out in 1200ths of an inch whatever the printer's own
    // resolution: it goes to the printer as a PDF, whose shapes keep any.
    printer.paper.resolution = 1200;
    return {printer, {}};
}

Submitted SubmitDocument(const QString &printer, const QString &jobName, const QByteArray &pdf,
                         const SharedDeadline &deadline, const PasswordPrompt &prompt)
{
    const CupsLibrary &cups = CupsLibrary::Get();
    if (!cups.loaded)
        return {0, QStringLiteral("The print service's library cannot be loaded.")};
    const QByteArray name = printer.toUtf8();
    const QByteArray title = jobName.toUtf8();
    int job = 0;
    QString problem;
    bool declined = false;
    {
        // The last two seconds are kept for cancelling.
        const Connection connection(cups, deadline, prompt, printer, 2000);
        if (!connection.Http())
            return {0, connection.Problem()};
        job = CreateJob(cups, connection.Http(), name.constData(), title.constData());
        if (job > 0 && !connection.TimedOut()
            && cups.cupsStartDocument(connection.Http(), name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
                   == HTTP_STATUS_CONTINUE
            && cups.cupsWriteRequestData(connection.Http(), pdf.constData(), size_t(pdf.size()))
                   == HTTP_STATUS_CONTINUE
            && cups.cupsFinishDocument(connection.Http(), name.constData()) <= IPP_STATUS_OK_CONFLICTING
            && !connection.TimedOut())
            return {job, {}};
        problem = connection.Problem();
        declined = connection.Declined();
    }
    if (job > 0) {
        // A job that was created but not finished must not print later,
        // also when its number came after the deadline.
        const auto cancelling = std::make_shared<Deadline>(QDeadlineTimer(std::max<qint64>(2000, deadline->RemainingTime())));
        const Connection cancel(cups, cancelling, {}, printer);
        if (cancel.Http())
            cups.cupsCancelJob2(cancel.Http(), name.constData(), job, 0);
    }
    return {0, problem, declined};
}

} // namespace PrintService
