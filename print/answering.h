// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

// Runs `work` on a thread of its own while this thread's event loop goes on,
// so that windows keep painting and answering, and answers what it returns;
// nothing when it has not returned by `deadline`. Some of the print
// service's steps (finding a host, a TLS handshake) cannot be interrupted;
// work still running at the deadline is left to end by itself, owning
// everything it uses, and what it answers then is dropped.
template <typename Work>
auto RunAnswering(Work work, QDeadlineTimer deadline) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    struct Shared {
        std::atomic<bool> done{false};
        Result result{};
    };
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)]() mutable {
        shared->result = work();
        shared->done = true;
    }).detach();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared->done || deadline.hasExpired())
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    if (!shared->done)
        return std::nullopt;
    return std::move(shared->result);
}
