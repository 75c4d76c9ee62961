// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printdestination.h"

#include "print/ppdpaper.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

int Member(const CupsLibrary &cups, ipp_t *collection, const char *name, int otherwise = -1)
{
    ipp_attribute_t *member = cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return member ? cups.ippGetInteger(member, 0) : otherwise;
}

// The paper of a "media-col" value: its "media-size" and, where stated, its
// margins.
bool MediaFromCollection(const CupsLibrary &cups, ipp_attribute_t *stated, MediaSize &media)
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

// The paper of a "media" name, read as the name says: a PWG name,
// self-describing sizes ("custom_148.52x209.9mm_...") included.
bool MediaFromName(const CupsLibrary &cups, ipp_attribute_t *stated, MediaSize &media)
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

// The page of that paper, upright: paper stated wider than tall is the
// same sheet turned, so the page is never one the printer must turn and
// crop.
QPageLayout UprightLayout(const MediaSize &media)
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

} // namespace

PrintDestination::PrintDestination(const CupsLibrary &cups, cups_dest_t *dest, cups_dinfo_t *info)
    : m_cups(cups), m_dest(dest), m_info(info)
{
}

PrintDestination::~PrintDestination()
{
    m_cups.cupsFreeDestInfo(m_info);
    m_cups.cupsFreeDests(1, m_dest);
}

std::shared_ptr<const PrintDestination> PrintDestination::FindDefault(const CupsConnection &connection,
                                                                      bool &noDefault)
{
    const CupsLibrary &cups = connection.Cups();
    cups_dest_t *dest = cups.cupsGetNamedDest(connection.Http(), nullptr, nullptr);
    noDefault = !dest;
    if (!dest)
        return nullptr;
    cups_dinfo_t *info = connection.TimedOut() ? nullptr : cups.cupsCopyDestInfo(connection.Http(), dest);
    if (!info) {
        cups.cupsFreeDests(1, dest);
        return nullptr;
    }
    return std::shared_ptr<const PrintDestination>(new PrintDestination(cups, dest, info));
}

QString PrintDestination::Name() const
{
    return QString::fromUtf8(m_dest->name);
}

// The printer's default paper: "media-col-default" first, then the
// "media-default" name, then the PPD's default size (a custom size, or a
// class), and for a printer that states no default (a driverless one may
// not) the first paper it has loaded. Margins not stated with it are the
// printer's own for paper of that size.
std::optional<QPageLayout> PrintDestination::DefaultPaper(const CupsConnection &connection) const
{
    http_t *http = connection.Http();
    MediaSize media;
    ipp_attribute_t *named = m_cups.cupsFindDestDefault(http, m_dest, m_info, "media");
    if (!MediaFromCollection(m_cups, m_cups.cupsFindDestDefault(http, m_dest, m_info, "media-col"), media)
        && !MediaFromName(m_cups, named, media) && !MediaFromPpd(FetchPpd(m_cups, http, m_dest->name), media)
        && !MediaFromCollection(m_cups, m_cups.cupsFindDestReady(http, m_dest, m_info, "media-col"), media))
        return std::nullopt;
    if (!media.hasMargins) {
        cups_size_t listed{};
        // The library maps names it does not know to other sizes; only a
        // size that matches is used for its margins.
        if (named && m_cups.cupsGetDestMediaDefault(http, m_dest, m_info, 0, &listed)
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
    return UprightLayout(media);
}

int PrintDestination::CreateJob(const CupsConnection &connection, const QByteArray &title) const
{
    int job = 0;
    if (m_cups.cupsCreateDestJob(connection.Http(), m_dest, m_info, &job, title.constData(), 0, nullptr)
        > IPP_STATUS_OK_CONFLICTING)
        return 0;
    return job;
}

bool PrintDestination::SendDocument(const CupsConnection &connection, int job, const QByteArray &title,
                                    const QByteArray &pdf) const
{
    http_t *http = connection.Http();
    return m_cups.cupsStartDestDocument(http, m_dest, m_info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1)
               == HTTP_STATUS_CONTINUE
           && m_cups.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE
           && m_cups.cupsFinishDestDocument(http, m_dest, m_info) <= IPP_STATUS_OK_CONFLICTING;
}

PrintDestination::Cancelled PrintDestination::CancelJob(const CupsConnection &connection, int job) const
{
    if (m_cups.cupsCancelDestJob(connection.Http(), m_dest, job) <= IPP_STATUS_OK_CONFLICTING)
        return Cancelled::Yes;
    // A job that has ended cannot be cancelled; one that ended printed has
    // reached the printer whole.
    cups_job_t *jobs = nullptr;
    const int count = m_cups.cupsGetJobs2(connection.Http(), &jobs, m_dest->name, 1, CUPS_WHICHJOBS_COMPLETED);
    bool printed = false;
    for (int i = 0; i < count; ++i)
        printed = printed || (jobs[i].id == job && jobs[i].state == IPP_JSTATE_COMPLETED);
    m_cups.cupsFreeJobs(count, jobs);
    return printed ? Cancelled::AlreadyPrinted : Cancelled::No;
}

int PrintDestination::FindUnendedJob(const CupsConnection &connection, const QByteArray &title, time_t since) const
{
    cups_job_t *jobs = nullptr;
    const int count = m_cups.cupsGetJobs2(connection.Http(), &jobs, m_dest->name, 1, CUPS_WHICHJOBS_ACTIVE);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].title && title == jobs[i].title && jobs[i].creation_time >= since)
            found = std::max(found, jobs[i].id);
    }
    m_cups.cupsFreeJobs(count, jobs);
    return found;
}
