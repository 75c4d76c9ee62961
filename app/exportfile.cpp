// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exportfile.h"

#include "app/endingsignals.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Whether the kernel's rule for links in shared folders forbids following
// a link found in `folder`: in a sticky folder that others may write to
// (such as /tmp, or a group's folder) a link is followed only when the user
// or the folder's owner made it, so that no other user can point an export
// at the user's own files. The kernel applies it to world-writable folders
// only, and only to a path's last part; here it holds for a group's folder
// too, and for every link on the way.
bool ForbiddenSharedLink(const QByteArray &folder, const struct stat &link)
{
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0)
        return false;
    const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & (S_IWOTH | S_IWGRP));
    return shared && link.st_uid != ::geteuid() && link.st_uid != status.st_uid;
}

// The file a path names in the end, with no link left on the way: each part
// is looked at in turn from the root (or the working folder), and each link
// is replaced by where it leads, as the kernel would. A last part that does
// not exist yet is kept as it is, and so is a path with no link in it.
bool ResolveLinks(QByteArray &path, QString &problem)
{
    QByteArrayList left = path.split('/');
    QByteArray resolved;
    if (!path.startsWith('/')) {
        char working[PATH_MAX];
        if (!::getcwd(working, sizeof working)) {
            problem = Reason(errno);
            return false;
        }
        resolved = working;
    }
    int hops = 0;
    bool followed = false;
    while (!left.isEmpty()) {
        const QByteArray part = left.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            resolved.truncate(std::max<qsizetype>(resolved.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray folder = resolved.isEmpty() ? QByteArray("/") : resolved;
        const QByteArray next = resolved + '/' + part;
        struct stat status {};
        if (::lstat(next.constData(), &status) != 0) {
            if (errno == ENOENT && left.isEmpty()) {
                if (followed)
                    path = next;
                return true;
            }
            problem = Reason(errno);
            return false;
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = next;
            continue;
        }
        if (ForbiddenSharedLink(folder, status)) {
            problem = QCoreApplication::translate("Files",
                                                  "a link in a shared folder made by another user is not followed");
            return false;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(next.constData(), target, sizeof target);
        if (++hops > 40 || length < 0 || length == ssize_t(sizeof target)) {
            problem = Reason(hops > 40 ? ELOOP : length < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        followed = true;
        const QByteArray leadsTo(target, length);
        if (leadsTo.startsWith('/'))
            resolved.clear();
        left = leadsTo.split('/') + left;
    }
    // A path without links stays as it was given, however long its folder.
    if (followed)
        path = resolved.isEmpty() ? QByteArray("/") : resolved;
    return true;
}

// The old file's access list and user attributes onto the new one, so that
// replacing a file neither widens nor loses who may use it. The access list
// comes last: it sets the group bits of the mode to its mask.
bool CopyAttributes(const QByteArray &from, int to, int &error)
{
    const ssize_t listed = ::listxattr(from.constData(), nullptr, 0);
    if (listed <= 0) {
        error = errno;
        return listed == 0 || errno == ENOTSUP;
    }
    QByteArray names(listed, '\0');
    const ssize_t got = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (got < 0) {
        error = errno;
        return false;
    }
    names.truncate(got);
    QByteArrayList kept;
    for (const QByteArray &name : names.split('\0')) {
        if (name.startsWith("user."))
            kept.append(name);
    }
    if (names.split('\0').contains("system.posix_acl_access"))
        kept.append("system.posix_acl_access");
    for (const QByteArray &name : kept) {
        const ssize_t size = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(size, 0), '\0');
        if (size < 0 || ::getxattr(from.constData(), name.constData(), value.data(), size_t(value.size())) != size
            || ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0) {
            if (errno == ENODATA)
                continue; // removed meanwhile
            error = errno;
            return false;
        }
    }
    return true;
}

// A temporary name beside the target, never longer than the target where
// the usual one (".NAME.XXXXXX") would pass the system's limits.
QByteArray TemporaryName(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    QByteArray name = target.mid(slash + 1);
    constexpr qsizetype added = 8; // "." before, ".XXXXXX" after
    if (name.size() + added > NAME_MAX || target.size() + added >= PATH_MAX)
        name.chop(std::min<qsizetype>(added, name.size()));
    return folder + '.' + name + ".XXXXXX";
}

// The temporary file of the write under way, removed if the program is
// ended by a signal before the rename. From just before the rename on, the
// signals are held instead: a finished export must not look killed.
char g_pendingFile[PATH_MAX + 16];
volatile std::sig_atomic_t g_holding = 0;
volatile std::sig_atomic_t g_heldSignal = 0;

void RemovePendingAndRaise(int signalNumber)
{
    if (g_pendingFile[0] != '\0')
        ::unlink(g_pendingFile);
    EndBySignal(signalNumber);
}

extern "C" void OnEndingSignal(int signalNumber)
{
    if (g_holding) {
        g_heldSignal = signalNumber;
        return;
    }
    RemovePendingAndRaise(signalNumber);
}

class PendingFile {
public:
    explicit PendingFile(const QByteArray &path)
    {
        if (path.size() >= qsizetype(sizeof g_pendingFile))
            return;
        std::memcpy(g_pendingFile, path.constData(), size_t(path.size()) + 1);
        m_signals.emplace(kSignals, OnEndingSignal);
        // A file grown past the user's size limit is a failed write to
        // report, not a signal that ends the program and leaves the file.
        m_sizeLimit.emplace(kSizeLimit, SIG_IGN);
    }
    ~PendingFile()
    {
        // Once the file is in place the signals stay held until the program
        // ends, which it does having succeeded.
        if (g_holding) {
            m_signals->KeepToTheEnd();
            m_sizeLimit->KeepToTheEnd();
            return;
        }
        g_pendingFile[0] = '\0';
    }
    // Creates the temporary file from `pattern` (ending in "XXXXXX") with
    // `mode`, which the umask or the folder's default access list limit, its
    // name known to the signal handler before the file exists, so that a
    // signal at any moment leaves nothing. Answers the descriptor, or -1.
    int Create(QByteArray &pattern, mode_t mode) const
    {
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const qsizetype suffix = pattern.size() - 6;
        for (int attempt = 0; attempt < 100; ++attempt) {
            for (qsizetype i = suffix; i < pattern.size(); ++i)
                pattern[i] = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
            if (m_signals)
                std::memcpy(g_pendingFile, pattern.constData(), size_t(pattern.size()) + 1);
            const int fd = ::open(pattern.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return -1;
    }
    // From here on a signal waits for the rename's outcome.
    void HoldSignals() const { g_holding = m_signals ? 1 : 0; }
    // The rename failed: a signal that came meanwhile ends the program now.
    void ReleaseSignals() const
    {
        g_holding = 0;
        if (const int held = g_heldSignal; held != 0)
            RemovePendingAndRaise(held);
    }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};
    static constexpr int kSizeLimit[] = {SIGXFSZ};
    std::optional<EndingSignals> m_signals;
    std::optional<EndingSignals> m_sizeLimit;
};

bool WriteAll(int fd, const QByteArray &contents, int &error)
{
    const char *next = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

} // namespace

QString WriteFileWhole(const QByteArray &path, const QByteArray &contents)
{
    QByteArray target = path;
    int error = 0;
    if (QString problem; !ResolveLinks(target, problem))
        return problem;
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return S_ISDIR(old.st_mode) ? Reason(EISDIR) : QCoreApplication::translate("Files", "not a regular file");
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return Reason(errno);

    const QByteArray folder = FolderOf(target);
    QByteArray temporary = TemporaryName(target);
    PendingFile pending(temporary);
    // A new file is made as any program makes one there: the umask, or the
    // folder's default access list, gives its access. A file replaced is
    // made private first and then given exactly the old file's access.
    const int fd = pending.Create(temporary, replacing ? 0600 : 0666);
    if (fd < 0)
        return Reason(errno);

    bool written = true;
    if (replacing) {
        // What the folder's default access list gave the new file goes: the
        // old file's own list, if it had one, is copied below.
        if (::fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA && errno != ENOTSUP) {
            error = errno;
            written = false;
        }
        written = written && (::fchmod(fd, old.st_mode & 07777) == 0 || (error = errno, false));
    }
    // The old owner and group; a user who may not give the file away keeps
    // at least the group, which a group member may set.
    if (written && replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0
        && (errno != EPERM || (::fchown(fd, uid_t(-1), old.st_gid) != 0 && errno != EPERM))) {
        error = errno;
        written = false;
    }
    written = written && (!replacing || CopyAttributes(target, fd, error));
    written = written && WriteAll(fd, contents, error) && (::fsync(fd) == 0 || (error = errno, false));
    if (::close(fd) != 0 && written) {
        error = errno;
        written = false;
    }
    if (written)
        pending.HoldSignals();
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        if (written)
            error = errno;
        ::unlink(temporary.constData());
        pending.ReleaseSignals();
        return Reason(error);
    }
    // The rename itself is on the disk once the folder is.
    if (const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY); folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}
