// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pathwalk.h"

#include <QByteArrayList>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether the kernel's rule for links in shared folders forbids following
// a link found in `folder`: in a sticky folder that others may write to
// (such as /tmp, or a group's folder) a link is followed only when the user
// or the folder's owner made it, so that no other user can point an export
// at the user's own files. The kernel applies it to world-writable folders
// only, and only to a path's last part; here it holds for a group's folder
// too, and for every link on the way.
bool ForbiddenSharedLink(int folder, const struct stat &link)
{
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return false;
    const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & (S_IWOTH | S_IWGRP));
    return shared && link.st_uid != ::geteuid() && link.st_uid != status.st_uid;
}

} // namespace

bool WalkTo(const QByteArray &path, Place &place, QString &problem)
{
    Descriptor folder(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        problem = Reason(errno);
        return false;
    }
    QByteArrayList left = path.split('/');
    const auto nothingAfter = [&left] {
        return std::all_of(left.begin(), left.end(), [](const QByteArray &part) { return part.isEmpty() || part == "."; });
    };
    int hops = 0;
    while (!left.isEmpty()) {
        const QByteArray part = left.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        const bool last = nothingAfter();
        struct stat status {};
        if (::fstatat(folder.Get(), part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last) {
                place = {std::move(folder), part};
                return true;
            }
            problem = Reason(errno);
            return false;
        }
        if (S_ISLNK(status.st_mode)) {
            if (ForbiddenSharedLink(folder.Get(), status)) {
                problem = QCoreApplication::translate("Files",
                                                      "a link in a shared folder made by another user is not followed");
                return false;
            }
            char target[PATH_MAX];
            const ssize_t length = ::readlinkat(folder.Get(), part.constData(), target, sizeof target);
            if (++hops > 40 || length < 0 || length == ssize_t(sizeof target)) {
                problem = Reason(hops > 40 ? ELOOP : length < 0 ? errno : ENAMETOOLONG);
                return false;
            }
            const QByteArray leadsTo(target, length);
            if (leadsTo.startsWith('/'))
                folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            left = leadsTo.split('/') + left;
            continue;
        }
        if (last && part != "..") {
            place = {std::move(folder), part};
            return true;
        }
        Descriptor next(::openat(folder.Get(), part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) {
            const int error = errno;
            // Made a link since it was looked at: looked at again, as a link.
            if (::fstatat(folder.Get(), part.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(status.st_mode) && ++hops <= 40) {
                left.prepend(part);
                continue;
            }
            problem = Reason(error);
            return false;
        }
        folder = std::move(next);
    }
    // The path names a folder: "/", ".", "sheets/..".
    problem = Reason(EISDIR);
    return false;
}

