// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

// Runs `work` on a thread of its own while this thread's event loop goes on,
// so that windows keep painting and answering, and answers what it returns;
// nothing when it has not returned once `deadline` has expired. The wait
// ends when the work reports back or when the deadline comes, whichever is
// first; a deadline that is held (while the user answers a prompt) is looked
// at again when its time would have come. Some of the print service's steps
// (finding a host, a TLS handshake) cannot be interrupted; work still running
// at the deadline is left to end by itself, owning everything it uses, and
// what it answers is dropped. A deadline that ended because the run was
// interrupted is different: the work then gives up of itself and tidies up
// (a job it made is cancelled), which is waited for, up to ten seconds, so
// that the program does not end in the middle of it. Needs the application
// object.
template <typename Work, typename Deadline>
auto RunAnswering(Work work, const Deadline &deadline) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    // Read and written on this thread only, but for `result`, which the
    // work writes before it reports back through this thread's events.
    struct Shared {
        Result result{};
        bool done = false;
        QEventLoop *waiting = nullptr;
    };
    const auto shared = std::make_shared<Shared>();
    QEventLoop loop;
    shared->waiting = &loop;
    std::thread([shared, work = std::move(work)]() mutable {
        shared->result = work();
        // A command-line run that gave up may be ending meanwhile.
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [shared] {
                shared->done = true;
                if (shared->waiting)
                    shared->waiting->quit();
            },
            Qt::QueuedConnection);
    }).detach();
    QTimer due;
    due.setSingleShot(true);
    std::optional<QDeadlineTimer> tidying;
    QObject::connect(&due, &QTimer::timeout, &loop, [&] {
        if (deadline.Interrupted() && !tidying)
            tidying = QDeadlineTimer(10000);
        if (tidying ? tidying->hasExpired() : deadline.HasExpired())
            loop.quit();
        else
            due.start(int(std::clamp<qint64>(tidying ? 50 : deadline.RemainingTime(), 1, 60000)));
    });
    due.start(int(std::clamp<qint64>(deadline.RemainingTime(), 1, 60000)));
    if (!shared->done)
        loop.exec();
    shared->waiting = nullptr;
    if (!shared->done)
        return std::nullopt;
    return std::move(shared->result);
}
