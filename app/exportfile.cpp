// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exportfile.h"

#include "app/endingsignals.h"
#include "app/pathwalk.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A name by which the calls that take only names reach an open file,
// without walking its path again.
QByteArray NameOf(const Descriptor &file)
{
    return "/proc/self/fd/" + QByteArray::number(file.Get());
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

// A temporary name beside the target, never longer than the system takes
// where the usual one (".NAME.XXXXXX") would be.
QByteArray TemporaryName(const QByteArray &name)
{
    QByteArray shortened = name;
    constexpr qsizetype added = 8; // "." before, ".XXXXXX" after
    if (shortened.size() + added > NAME_MAX)
        shortened.chop(std::min<qsizetype>(added, shortened.size()));
    return '.' + shortened + ".XXXXXX";
}

// The temporary file of the write under way, by its folder and name,
// removed if the program is ended by a signal before the rename. From just
// before the rename on, the signals are held instead: a finished export
// must not look killed.
volatile std::sig_atomic_t g_pendingFolder = -1;
char g_pendingFile[NAME_MAX + 1];
volatile std::sig_atomic_t g_holding = 0;
volatile std::sig_atomic_t g_heldSignal = 0;

void RemovePendingAndRaise(int signalNumber)
{
    if (g_pendingFile[0] != '\0')
        ::unlinkat(int(g_pendingFolder), g_pendingFile, 0);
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
    explicit PendingFile(int folder)
    {
        g_pendingFile[0] = '\0';
        g_pendingFolder = folder;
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
    // Creates the temporary file from `pattern` (ending in "XXXXXX") in the
    // folder with `mode`, which the umask or the folder's default access
    // list limit, its name known to the signal handler before the file
    // exists, so that a signal at any moment leaves nothing. Answers the
    // descriptor, or -1.
    int Create(QByteArray &pattern, mode_t mode) const
    {
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const qsizetype suffix = pattern.size() - 6;
        if (pattern.size() > NAME_MAX) {
            errno = ENAMETOOLONG;
            return -1;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            for (qsizetype i = suffix; i < pattern.size(); ++i)
                pattern[i] = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
            std::memcpy(g_pendingFile, pattern.constData(), size_t(pattern.size()) + 1);
            const int fd = ::openat(int(g_pendingFolder), pattern.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return -1;
    }
    // From here on a signal waits for the rename's outcome.
    void HoldSignals() const { g_holding = 1; }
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
    Place place;
    if (QString problem; !WalkTo(path, place, problem))
        return problem;
    const int folder = place.folder.Get();
    // The old file, held open from here on: what is checked and copied is
    // that file, whatever its name is made to lead to meanwhile.
    const Descriptor oldFile(::openat(folder, place.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!oldFile && errno != ENOENT)
        return Reason(errno);
    struct stat old {};
    const bool replacing = bool(oldFile);
    if (replacing && ::fstat(oldFile.Get(), &old) != 0)
        return Reason(errno);
    if (replacing && !S_ISREG(old.st_mode))
        return S_ISDIR(old.st_mode) ? Reason(EISDIR) : QCoreApplication::translate("Files", "not a regular file");
    if (replacing && ::access(NameOf(oldFile).constData(), W_OK) != 0)
        return Reason(errno);

    int error = 0;
    QByteArray temporary = TemporaryName(place.name);
    PendingFile pending(folder);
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
    written = written && (!replacing || CopyAttributes(NameOf(oldFile), fd, error));
    written = written && WriteAll(fd, contents, error) && (::fsync(fd) == 0 || (error = errno, false));
    if (::close(fd) != 0 && written) {
        error = errno;
        written = false;
    }
    if (written)
        pending.HoldSignals();
    if (!written || ::renameat(folder, temporary.constData(), folder, place.name.constData()) != 0) {
        if (written)
            error = errno;
        ::unlinkat(folder, temporary.constData(), 0);
        pending.ReleaseSignals();
        return Reason(error);
    }
    // The rename itself is on the disk once the folder is.
    if (const Descriptor synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); synced)
        ::fsync(synced.Get());
    return {};
}
